/*
 * Checks the run-time class records that let code ask an object for its class, create objects by
 * class and look classes up by name. Classes from the library are mixed with two defined here,
 * because both kinds must work through the same calls. The macros in the classes and the matching
 * ones outside them supply the records that RUNTIME_CLASS, IsKindOf and FromName work with.
 */
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/CMemFile.h"
#include "classlib/CObList.h"
#include "classlib/CStringArray.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Classes of the host exe register with the process at start-up.
class CHostShape : public CObject {
    DECLARE_DYNCREATE(CHostShape)
};

// A second level of derivation, so that IsKindOf has to follow the base chain beyond the object's
// own class.
class CHostCircle : public CHostShape {
    DECLARE_DYNCREATE(CHostCircle)
};

}  // namespace

IMPLEMENT_DYNCREATE(CHostShape, CObject)
IMPLEMENT_DYNCREATE(CHostCircle, CHostShape)

namespace {

TEST(CRuntimeClass, DerivationAndKindOf) {
    EXPECT_TRUE(RUNTIME_CLASS(CMemFile)->IsDerivedFrom(RUNTIME_CLASS(CFile)));
    EXPECT_TRUE(RUNTIME_CLASS(CMemFile)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    // A class counts as derived from itself; the reverse direction, from base to derived, does not
    // hold.
    EXPECT_TRUE(RUNTIME_CLASS(CFile)->IsDerivedFrom(RUNTIME_CLASS(CFile)));
    EXPECT_FALSE(RUNTIME_CLASS(CFile)->IsDerivedFrom(RUNTIME_CLASS(CMemFile)));
    EXPECT_FALSE(RUNTIME_CLASS(CObList)->IsDerivedFrom(RUNTIME_CLASS(CException)));

    CHostCircle circle;
    // Seen through the base reference the object must still report its real class, which needs the
    // virtual GetRuntimeClass.
    const CObject& object = circle;
    EXPECT_EQ(object.GetRuntimeClass(), RUNTIME_CLASS(CHostCircle));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CHostShape)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_STREQ(RUNTIME_CLASS(CHostCircle)->m_lpszClassName, "CHostCircle");
    EXPECT_EQ(RUNTIME_CLASS(CHostCircle)->m_nObjectSize, static_cast<int>(sizeof(CHostCircle)));
}

TEST(CRuntimeClass, CreatesOnlyCreatableClasses) {
    // CreateObject returns a new object that the caller owns, or null for a class that supports
    // run-time type information but not creation, such as CObList.
    const std::unique_ptr<CObject> array(RUNTIME_CLASS(CStringArray)->CreateObject());
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->GetRuntimeClass(), RUNTIME_CLASS(CStringArray));
    const std::unique_ptr<CObject> circle(RUNTIME_CLASS(CHostCircle)->CreateObject());
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsKindOf(RUNTIME_CLASS(CHostShape)));
    EXPECT_EQ(RUNTIME_CLASS(CObList)->CreateObject(), nullptr) << "dynamic, not creatable";
}

TEST(CRuntimeClass, FromNameFindsLibraryAndHostClasses) {
    EXPECT_EQ(CRuntimeClass::FromName("CStringArray"), RUNTIME_CLASS(CStringArray));
    EXPECT_EQ(CRuntimeClass::FromName(L"CMemFile"), RUNTIME_CLASS(CMemFile));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    EXPECT_EQ(CRuntimeClass::FromName(L"CHostCircle"), RUNTIME_CLASS(CHostCircle));
    EXPECT_EQ(CRuntimeClass::FromName("chostcircle"), nullptr) << "names compare exactly";
    // One character short and one too many: a comparison of prefixes would accept one of these
    // names.
    EXPECT_EQ(CRuntimeClass::FromName(L"CHostCircl"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(L"CHostCircleX"), nullptr);
    // The cast chooses the narrow overload; a bare nullptr would fit the wide one equally well.
    EXPECT_EQ(CRuntimeClass::FromName(static_cast<const char*>(nullptr)), nullptr);
}

}  // namespace
