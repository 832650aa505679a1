/*
 * Exposes a sheet's PageSetupData as dispatch properties. Call first rejects any call that is
 * neither a put nor a get. A get reads from a const view of the data; a put checks the new value
 * and writes the field through the sheet. The zoom and the page counts use 0 for "off" and report
 * it to callers as false. The three text properties share one helper that works on a member
 * pointer.
 */
#include "platform/automation/workbook/PageSetupObject.h"

#include <utility>

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/ServerError.h"

namespace vx::workbook
{
PageSetupObject::PageSetupObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet)
    : ServerObject(application, std::move(book), &sheet)
{
}

// False counts as 0, meaning no page limit; true has no page count and fails. A number outside
// 0..32767 fails, so an explicit 0 means the same as false.
int PageSetupObject::PageCount(const VARIANT& value)
{
    if (value.vt == VT_BOOL) {
        if (value.boolVal == VARIANT_FALSE)
            return 0;
        Fail("Statt \"wahr\" wird eine Seitenzahl erwartet.");
    }
    const long pages = DispatchArguments::ToLong(value);
    if (pages < 0 || pages > 32767)
        Fail("Die Seitenzahl muss zwischen 1 und 32767 liegen.");
    return static_cast<int>(pages);
}

// Gets or puts the one text field named by the member pointer, for example
// &PageSetupData::leftHeader, with no checks on the text.
void PageSetupObject::Text(std::string PageSetupData::*field, WORD flags, const DispatchArguments& arguments,
                           VARIANT& result)
{
    if (IsPut(flags)) {
        Sheet().PageSetup().*field = DispatchArguments::ToText(arguments.NewValue());
        return;
    }
    if (!IsGet(flags))
        Fail(DISP_E_MEMBERNOTFOUND);
    // std::as_const makes the read go through the const PageSetup accessor.
    ReturnText(result, std::as_const(Sheet()).PageSetup().*field);
}

void PageSetupObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    // This read-only view serves the get branches; puts write through Sheet().PageSetup() instead.
    const PageSetupData& page = std::as_const(Sheet()).PageSetup();
    const bool put = IsPut(flags);
    if (!put && !IsGet(flags))
        Fail(DISP_E_MEMBERNOTFOUND);
    switch (member) {
    case dispid::Orientation:
        if (put) {
            const long orientation = DispatchArguments::ToLong(arguments.NewValue());
            if (orientation != 1 && orientation != 2)
                Fail("Die Ausrichtung der Seite ist 1 (hoch) oder 2 (quer).");
            Sheet().PageSetup().orientation = static_cast<int>(orientation);
        } else {
            ReturnLong(result, page.orientation);
        }
        return;
    case dispid::Zoom:
        if (put) {
            const VARIANT& value = arguments.NewValue();
            // False stores zoom 0, which switches zoom off in favour of fitting to pages. Any
            // other value is read as a number, and only 0 or 10..400 pass.
            const long zoom = value.vt == VT_BOOL && value.boolVal == VARIANT_FALSE ? 0 : DispatchArguments::ToLong(value);
            if (zoom != 0 && (zoom < 10 || zoom > 400))
                Fail("Der Zoom muss zwischen 10 und 400 Prozent liegen.");
            Sheet().PageSetup().zoom = static_cast<int>(zoom);
        } else if (page.zoom == 0) {
            ReturnBool(result, false);
        } else {
            ReturnLong(result, page.zoom);
        }
        return;
    case dispid::FitToPagesWide:
    case dispid::FitToPagesTall: {
        // One branch serves both properties by choosing the field to work on; for example
        // FitToPagesTall works on fitTall.
        int PageSetupData::*field = member == dispid::FitToPagesWide ? &PageSetupData::fitWide : &PageSetupData::fitTall;
        if (put) {
            Sheet().PageSetup().*field = PageCount(arguments.NewValue());
        } else if (page.*field == 0) {
            ReturnBool(result, false);
        } else {
            ReturnLong(result, page.*field);
        }
        return;
    }
    case dispid::PrintTitleRows:
        if (put) {
            const std::string rows = DispatchArguments::ToText(arguments.NewValue());
            std::uint32_t first = 0;
            std::uint32_t last = 0;
            // An empty text clears the title rows. Any other text must parse as a row span such as
            // "$1:$2" before anything is stored.
            const bool has = !rows.empty();
            if (has && !ParseRowSpan(rows, first, last))
                Fail("\"" + rows + "\" bezeichnet keine Zeilen.");
            // The text, the flag and both row numbers are written together so they never disagree;
            // a failed parse writes none of them.
            PageSetupData& target = Sheet().PageSetup();
            target.printTitleRows = rows;
            target.hasTitleRows = has;
            target.titleFirstRow = first;
            target.titleLastRow = last;
        } else {
            ReturnText(result, page.printTitleRows);
        }
        return;
    case dispid::LeftHeader: Text(&PageSetupData::leftHeader, flags, arguments, result); return;
    case dispid::LeftFooter: Text(&PageSetupData::leftFooter, flags, arguments, result); return;
    case dispid::RightFooter: Text(&PageSetupData::rightFooter, flags, arguments, result); return;
    default:
        break;
    }
    Fail(DISP_E_MEMBERNOTFOUND);
}
}
