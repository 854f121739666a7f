#pragma once

#include "ExtensionModule.h"
#include "ExtensionObject.h"

#include <classlib/CString.h>

#include <map>
#include <memory>
#include <vector>

// The extension modules installed in the program folder, each loaded once,
// at its first use.
class ModuleSet : public ObjectFactory {
public:
    explicit ModuleSet(const CString& programFolder);

    // The module file name must be a plain name with one of the suffixes
    // extension modules are installed with (.swx, .swx64, .uswx).
    ExtensionModule& Get(const CString& moduleFileName);
    ExtensionObjectPtr Create(const CString& moduleFileName) override;

private:
    CString m_programFolder;
    std::map<CString, std::shared_ptr<ExtensionModule>> m_modules;  // by FileNameKey of the name
};

bool IsExtensionModuleName(const CString& fileName);
