#include "ModuleFieldOffers.h"

#include "core/GalleryFields.h"
#include "lightbox/LightboxPackages.h"
#include "res/resource.h"
#include "ui/OptionsFields.h"

#include <classlib/CStringArray.h>
#include <classlib/DialogListItems.h>

#include <gtest/gtest.h>

namespace {

// Field names are ASCII.
std::string Narrow(const wchar_t* name) {
    std::string narrow;
    for (; *name; ++name)
        narrow += static_cast<char>(*name);
    return narrow;
}

// The entries the page's template gives the list.
std::vector<CString> TemplateEntries(int controlId) {
    std::vector<CString> entries;
    // The module's resources are linked into the test program.
    for (const CDialogListItem& item : LoadDialogListItems(::GetModuleHandleW(nullptr), IDD_OPTIONS_PAGE))
        if (item.controlId == controlId)
            entries.push_back(item.text);
    return entries;
}

// A whole number with a spin; one without (none now) shows as a text edit.
void DescribeSpin(ModuleField& described) {
    for (const OptionSpin& spin : kOptionSpins) {
        if (described.name == Narrow(spin.name)) {
            described.control = PageControl::spin;
            described.lower = spin.lower;
            described.upper = spin.upper;
        }
    }
}

void DescribeControl(const OptionField& option, ModuleField& described) {
    switch (option.exchange) {
    case OptionExchange::IntegerText:
        described.control = PageControl::textEdit;
        DescribeSpin(described);
        return;
    case OptionExchange::Check:
        described.control = PageControl::checkBox;
        return;
    case OptionExchange::ListIndex:
        described.control = PageControl::list;
        described.entries = TemplateEntries(option.controlId);
        return;
    case OptionExchange::Text:
        described.control = PageControl::textEdit;
        return;
    case OptionExchange::Color:
        described.control = PageControl::colourButton;
        return;
    case OptionExchange::BySelection:
        break;
    }
    if (option.controlId == IDC_FONT_FAMILY) {
        described.control = PageControl::fontList;
    } else if (option.controlId == IDC_LIGHTBOX) {
        described.control = PageControl::lightboxList;
        described.entries = TemplateEntries(option.controlId);
    } else {
        described.control = PageControl::list;
        described.entries = SizeTexts(kFontSizes);
    }
}

}  // namespace

std::vector<ModuleField> ModuleFields() {
    std::vector<ModuleField> fields;
    for (const GalleryField& field : kGalleryFields) {
        ModuleField& described = fields.emplace_back();
        described.name = Narrow(field.name);
        std::visit([&](auto value) { described.defaultValue = value; }, field.defaultValue);
        const OptionField* option = FindOptionField(field.name);
        if (!option) {
            ADD_FAILURE() << described.name << " is not on the Options page";
            continue;
        }
        DescribeControl(*option, described);
    }
    return fields;
}

std::vector<CString> SizeTexts(std::span<const int> sizes) {
    std::vector<CString> texts;
    for (const int size : sizes) {
        CString text;
        text.Format(L"%d", size);
        texts.push_back(text);
    }
    return texts;
}

std::vector<CString> OfferedLightboxPackages() {
    CStringArray packages;
    ListLightboxPackages(packages);
    std::vector<CString> offered;
    for (int i = 0; i < packages.GetSize(); ++i)
        offered.push_back(packages[i]);
    return offered;
}
