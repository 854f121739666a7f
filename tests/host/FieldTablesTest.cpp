// The host keeps a table of the gallery's fields of its own, since it may
// not include the module's code. Held here to the module's: the same names
// in the same stored order, the same types and defaults, and for each field
// the values that `set` accepts are the ones the Options page offers.
#include "CStringPrinting.h"
#include "ModuleFieldOffers.h"

#include <GalleryFields.h>
#include <GalleryRecord.h>
#include <HostApplication.h>
#include <LightboxCatalogue.h>

#include <gtest/gtest.h>

#include <climits>
#include <span>
#include <variant>
#include <vector>

namespace {

using FieldValue = std::variant<int, COLORREF, CString>;

// Calls check with each of the host's fields and the module's in the same
// stored place. The host's first is the object's number, which the module
// stores apart from its field table.
template <class Check>
void ForEachFieldPair(Check check) {
    const std::span<const RecordField> fields = GalleryFields();
    ASSERT_STREQ(fields.front().name, "id");
    const std::span<const RecordField> host = fields.subspan(1);
    const std::vector<ModuleField> module = ModuleFields();
    ASSERT_EQ(host.size(), module.size());
    for (std::size_t i = 0; i < host.size(); ++i) {
        SCOPED_TRACE(host[i].name);
        check(host[i], module[i]);
    }
}

FieldValue HostDefault(const RecordField& field) {
    const GalleryRecord record;
    return std::visit([&](auto member) -> FieldValue { return record.*member; }, field.member);
}

std::vector<CString> Labels(std::span<const wchar_t* const> choices) {
    return {choices.begin(), choices.end()};
}

void ExpectSameValues(const RecordField& host, const ModuleField& page) {
    switch (host.values) {
    case FieldValues::number:
        ASSERT_EQ(page.control, PageControl::spin);
        EXPECT_EQ(host.lowest, INT_MIN) << "the number box reads any whole number";
        EXPECT_EQ(host.highest, INT_MAX);
        EXPECT_EQ(page.lower, 0) << "the host's arrows start at 0";
        EXPECT_EQ(host.spinHighest, page.upper);
        return;
    case FieldValues::choice:
        EXPECT_EQ(host.lowest, 0);
        EXPECT_EQ(host.highest, static_cast<int>(host.choices.size()) - 1);
        if (page.control == PageControl::checkBox) {
            // Unticked 0, ticked 1.
            EXPECT_EQ(Labels(host.choices), (std::vector<CString>{L"false", L"true"}));
            return;
        }
        ASSERT_EQ(page.control, PageControl::list);
        EXPECT_EQ(Labels(host.choices), page.entries) << "the list's entries are the field's values by index";
        return;
    case FieldValues::fontSize:
        ASSERT_EQ(page.control, PageControl::list);
        EXPECT_EQ(SizeTexts(FontSizes()), page.entries);
        return;
    case FieldValues::colour:
        EXPECT_EQ(page.control, PageControl::colourButton);
        return;
    case FieldValues::text:
        // Any text: the font list offers some.
        EXPECT_TRUE(page.control == PageControl::textEdit || page.control == PageControl::fontList);
        return;
    case FieldValues::lightbox:
        EXPECT_EQ(page.control, PageControl::lightboxList);
        return;
    }
    ADD_FAILURE() << "values of an unknown kind";
}

TEST(FieldTables, NameTheSameFieldsInTheStoredOrderWithTheirTypesAndDefaults) {
    ForEachFieldPair([](const RecordField& host, const ModuleField& module) {
        EXPECT_EQ(host.name, module.name) << "stored in another order";
        const FieldValue hostDefault = HostDefault(host);
        EXPECT_EQ(hostDefault.index(), module.defaultValue.index()) << "another type";
        EXPECT_EQ(hostDefault, module.defaultValue);
    });
}

TEST(FieldTables, SetAcceptsWhatTheOptionsPageOffers) {
    ForEachFieldPair(ExpectSameValues);
}

// The packages installed beside the test program, and the page's own
// entries before them.
TEST(FieldTables, SetTakesEveryLightboxTheOptionsPageListsUnderItsListedName) {
    const HostApplication application;
    const std::vector<CString> installed = InstalledLightboxPackages(application);
    const std::vector<CString> offered = OfferedLightboxPackages();
    ASSERT_FALSE(offered.empty()) << "no lightbox package beside the test program";
    EXPECT_EQ(installed, offered);

    std::vector<CString> listed;
    for (const ModuleField& field : ModuleFields())
        if (field.control == PageControl::lightboxList)
            listed = field.entries;
    ASSERT_FALSE(listed.empty());
    listed.insert(listed.end(), offered.begin(), offered.end());
    for (const CString& entry : listed)
        EXPECT_EQ(MatchLightboxName(entry, installed), entry);
}

}  // namespace
