/*
 * Gathers what the module's Options page offers for each gallery field and hands it out as plain
 * ModuleField records. ModuleFields walks the module's field table, takes the name and default
 * from there, and looks up the matching page entry; from that entry come the kind of control, the
 * spin's range and the list's entries. Entries are read from the dialog template linked into the
 * test program, except the font sizes, which come from the module's own table.
 * OfferedLightboxPackages asks the module for its package list in the same spirit.
 */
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

const OptionSpin* FindSpin(const wchar_t* name) {
    for (const OptionSpin& spin : kOptionSpins) {
        if (SameName(spin.name, name))
            return &spin;
    }
    return nullptr;
}

PageControl ControlOf(const OptionField& option) {
    switch (option.exchange) {
    case OptionExchange::IntegerText:
        // A whole number without a spin (none now) is typed as text.
        return FindSpin(option.name) ? PageControl::spin : PageControl::textEdit;
    case OptionExchange::Check:
        return PageControl::checkBox;
    case OptionExchange::ListIndex:
        return PageControl::list;
    case OptionExchange::Text:
        return PageControl::textEdit;
    case OptionExchange::Color:
        return PageControl::colourButton;
    case OptionExchange::BySelection:
        // The kind of exchange does not tell these lists apart, so the control's id decides after
        // the switch.
        break;
    }
    if (option.controlId == IDC_FONT_FAMILY)
        return PageControl::fontList;
    // The other lists chosen from are the font sizes'.
    return option.controlId == IDC_LIGHTBOX ? PageControl::lightboxList : PageControl::list;
}

void Describe(const OptionField& option, ModuleField& described) {
    described.control = ControlOf(option);
    // Without a spin, lower and upper keep the values a new ModuleField starts with.
    if (const OptionSpin* spin = FindSpin(option.name)) {
        described.lower = spin->lower;
        described.upper = spin->upper;
    }
    // Both conditions are needed: lists exchanged by index are also PageControl::list, but their
    // entries stand in the template.
    const bool sizes = option.exchange == OptionExchange::BySelection && described.control == PageControl::list;
    if (sizes)
        described.entries = SizeTexts(kFontSizes);
    else if (described.control == PageControl::list || described.control == PageControl::lightboxList)
        described.entries = TemplateEntries(option.controlId);
}

}  // namespace

std::vector<ModuleField> ModuleFields() {
    std::vector<ModuleField> fields;
    for (const GalleryField& field : kGalleryFields) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it must not be kept beyond this turn of the loop.
        ModuleField& described = fields.emplace_back();
        described.name = Narrow(field.name);
        // The default is a variant, and visit passes on the value in whichever type it holds.
        std::visit([&](auto value) { described.defaultValue = value; }, field.defaultValue);
        const OptionField* option = FindOptionField(field.name);
        if (!option) {
            // The field stays in the result with its name and default, so one gap does not hide
            // the fields after it.
            ADD_FAILURE() << described.name << " is not on the Options page";
            continue;
        }
        Describe(*option, described);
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
