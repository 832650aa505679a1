/*
 * Implements a rectangle of one sheet as a dispatch object. Call routes each member by its id and
 * by whether it comes as a put, a get or a method call. Each operation works on the stored Area
 * through the SheetModel. Font, Interior, EntireColumn and Resize return new objects over the same
 * application, book and sheet, with this area or one derived from it. Sort turns its long list of
 * optional arguments into SortKeys, a header choice and a case flag before the sheet sorts. Failed
 * checks raise ServerError through Fail.
 */
#include "platform/automation/workbook/RangeObject.h"

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/FontObject.h"
#include "platform/automation/workbook/InteriorObject.h"
#include "platform/automation/workbook/ServerError.h"

namespace vx::workbook
{
namespace
{
// Arguments of Sort, in the order callers pass them.
enum SortArgument : UINT
{
    // Each value is the argument's index for arguments.Has and At; SortArgumentCount is how many
    // arguments Sort takes.
    Key1, Order1, Key2, Type, Order2, Key3, Order3, Header, OrderCustom, MatchCase, Orientation,
    SortMethod, DataOption1, DataOption2, DataOption3, SortArgumentCount
};

// Values that callers pass for the order, header and orientation arguments of Sort.
constexpr long xlAscending = 1;
constexpr long xlDescending = 2;
constexpr long xlGuess = 0;
constexpr long xlYes = 1;
constexpr long xlNo = 2;
constexpr long xlTopToBottom = 1;

// True for the horizontal alignments a cell style may take; the HorizontalAlignment put refuses
// any other number.
bool KnownAlignment(long value)
{
    switch (value) {
    case xlGeneral: case xlLeft: case xlCenter: case xlRight:
    case 5: case 7: case -4130: case -4117:   // fill, across selection, justify, distributed
        return true;
    default:
        return false;
    }
}
}

RangeObject::RangeObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet,
                         const Area& area)
    : ServerObject(application, std::move(book), &sheet)
    , m_area(area)
{
}

// A non-null object must be a RangeObject on this same sheet, and its area is copied. Any other
// value is converted to text and parsed as an A1 reference, and a text that does not parse fails.
Area RangeObject::AreaOf(const VARIANT& reference, const SheetModel& sheet)
{
    if (reference.vt == VT_DISPATCH && reference.pdispVal != nullptr) {
        // dynamic_cast yields null for dispatch objects of other classes, which then fail the same
        // way as a range of another sheet.
        auto* range = dynamic_cast<RangeObject*>(reference.pdispVal);
        if (range == nullptr || &range->Sheet() != &sheet)
            Fail("Der Bereich geh\xC3\xB6rt nicht zu diesem Tabellenblatt.");
        return range->m_area;
    }
    Area area;
    const std::string text = DispatchArguments::ToText(reference);
    if (!ParseArea(text, area))
        Fail("\"" + text + "\" ist kein g\xC3\xBCltiger Zellbezug.");
    return area;
}

void RangeObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    switch (member) {
    case dispid::Value:
        if (IsPut(flags)) {
            Sheet().SetValue(m_area, arguments.NewValue());
            return;
        }
        if (IsGet(flags)) {
            Sheet().GetValue(m_area, result);
            return;
        }
        break;
    case dispid::NumberFormat: NumberFormat(flags, arguments, result); return;
    case dispid::HorizontalAlignment: HorizontalAlignment(flags, arguments, result); return;
    case dispid::ColumnWidth: ColumnWidth(flags, arguments, result); return;
    case dispid::Font:
        // Font and Interior are get-only; a put falls through to the member-not-found failure at
        // the end.
        if (!IsGet(flags))
            break;
        ReturnObject(result, new FontObject(Application(), Book(), Sheet(), m_area));
        return;
    case dispid::Interior:
        if (!IsGet(flags))
            break;
        ReturnObject(result, new InteriorObject(Application(), Book(), Sheet(), m_area));
        return;
    case dispid::EntireColumn: {
        if (!IsGet(flags))
            break;
        // The copy keeps the area's columns, spans all rows and is flagged as whole columns.
        // SetValue refuses to fill such an area with one value, and GetValue trims it to the
        // stored rows.
        Area columns = m_area;
        columns.entireColumns = true;
        columns.firstRow = 0;
        columns.lastRow = kMaxRows - 1;
        ReturnObject(result, new RangeObject(Application(), Book(), Sheet(), columns));
        return;
    }
    case dispid::Resize:
        // Resize is accepted both as a property get and as a method call.
        if (!IsGet(flags) && !IsMethod(flags))
            break;
        Resize(arguments, result);
        return;
    case dispid::AutoFit:
        if (!IsMethod(flags))
            break;
        // AutoFit measures text with the application's meter, and like the other methods here it
        // returns true.
        Sheet().AutoFit(m_area, Application().Meter());
        ReturnBool(result, true);
        return;
    case dispid::Sort:
        if (!IsMethod(flags))
            break;
        Sort(arguments);
        ReturnBool(result, true);
        return;
    case dispid::Select:
        if (!IsMethod(flags))
            break;
        Sheet().Select(m_area);
        ReturnBool(result, true);
        return;
    default:
        break;
    }
    Fail(DISP_E_MEMBERNOTFOUND);
}

void RangeObject::NumberFormat(WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    if (IsPut(flags)) {
        std::string format = DispatchArguments::ToText(arguments.NewValue());
        // Both the German and the English name of the general format are stored as an empty
        // format, and an empty format is reported back as "Standard".
        if (format == "Standard" || format == "General")
            format.clear();
        Sheet().ChangeStyle(m_area, [&](CellStyle& style) { style.numberFormat = format; });
        return;
    }
    if (!IsGet(flags))
        Fail(DISP_E_MEMBERNOTFOUND);
    const std::string& format = Sheet().StyleOf(m_area).numberFormat;
    ReturnText(result, format.empty() ? "Standard" : format);
}

void RangeObject::HorizontalAlignment(WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    if (IsPut(flags)) {
        const long alignment = DispatchArguments::ToLong(arguments.NewValue());
        if (!KnownAlignment(alignment))
            Fail("Diese horizontale Ausrichtung gibt es nicht.");
        Sheet().ChangeStyle(m_area, [&](CellStyle& style) { style.horizontalAlignment = static_cast<short>(alignment); });
        return;
    }
    if (!IsGet(flags))
        Fail(DISP_E_MEMBERNOTFOUND);
    ReturnLong(result, Sheet().StyleOf(m_area).horizontalAlignment);
}

void RangeObject::ColumnWidth(WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    if (IsPut(flags)) {
        // Range checks on the width are left to SetColumnWidth; a get reports the width of the
        // area's first column.
        Sheet().SetColumnWidth(m_area, DispatchArguments::ToDouble(arguments.NewValue()));
        return;
    }
    if (!IsGet(flags))
        Fail(DISP_E_MEMBERNOTFOUND);
    ReturnDouble(result, Sheet().ColumnWidth(m_area));
}

void RangeObject::Resize(const DispatchArguments& arguments, VARIANT& result)
{
    // Takes at most the row count and the column count; a count that is left out keeps the area's
    // current size.
    arguments.Expect(2);
    Area resized = m_area;
    // The result is a plain rectangle even when this range covers whole columns.
    resized.entireColumns = false;
    const long rows = arguments.Has(0) ? DispatchArguments::ToLong(arguments.At(0)) : static_cast<long>(m_area.Rows());
    const long columns = arguments.Has(1) ? DispatchArguments::ToLong(arguments.At(1)) : static_cast<long>(m_area.Columns());
    // Counts are widened to 64 bits before the addition, so a huge count cannot wrap. For example,
    // first row 5 with 3 rows gives last row 7. A count below 1, or one that runs past the sheet,
    // fails.
    if (rows < 1 || columns < 1 || m_area.firstRow + static_cast<std::uint64_t>(rows) > kMaxRows
        || m_area.firstColumn + static_cast<std::uint64_t>(columns) > kMaxColumns)
        Fail("Der vergr\xC3\xB6\xC3\x9F\x65rte Bereich passt nicht in das Tabellenblatt.");
    resized.lastRow = m_area.firstRow + static_cast<std::uint32_t>(rows) - 1;
    resized.lastColumn = m_area.firstColumn + static_cast<std::uint32_t>(columns) - 1;
    ReturnObject(result, new RangeObject(Application(), Book(), Sheet(), resized));
}

bool RangeObject::GuessHeader(std::uint32_t keyColumn)
{
    // A first row of texts over a number or date in the key column is a header.
    VARIANT first;
    VARIANT second;
    // Builds a one-cell area in the key column, first at the area's first row and then at the row
    // below it.
    Area cell = m_area;
    cell.entireColumns = false;
    cell.firstColumn = cell.lastColumn = keyColumn;
    cell.lastRow = cell.firstRow;
    Sheet().GetValue(cell, first);
    ++cell.firstRow;
    ++cell.lastRow;
    Sheet().GetValue(cell, second);
    // For example, "Name" over 42 counts as a header; two texts, or a text over an empty cell, do
    // not.
    const bool header = first.vt == VT_BSTR && second.vt != VT_BSTR && second.vt != VT_EMPTY;
    // Clearing frees any BSTR that GetValue allocated for a text cell.
    VariantClear(&first);
    VariantClear(&second);
    return header;
}

void RangeObject::Sort(const DispatchArguments& arguments)
{
    // All arguments are optional and are looked up by their SortArgument index.
    arguments.Expect(SortArgumentCount);
    auto optionalLong = [&](UINT index, long fallback) {
        return arguments.Has(index) ? DispatchArguments::ToLong(arguments.At(index)) : fallback;
    };
    // Only top-to-bottom sorting is supported, and OrderCustom must be at most 1.
    if (optionalLong(Orientation, xlTopToBottom) != xlTopToBottom)
        Fail("Sortieren von links nach rechts wird nicht unterst\xC3\xBCtzt.");
    if (arguments.Has(OrderCustom) && DispatchArguments::ToLong(arguments.At(OrderCustom)) > 1)
        Fail("Benutzerdefinierte Sortierfolgen werden nicht unterst\xC3\xBCtzt.");
    std::vector<SortKey> keys;
    // Each key pairs with its own order argument. A key that is left out is skipped, so Key2 alone
    // still sorts. Only the first column of a key's range counts.
    const UINT keyArguments[3][2] = {{Key1, Order1}, {Key2, Order2}, {Key3, Order3}};
    for (const auto& [key, order] : keyArguments) {
        if (!arguments.Has(key))
            continue;
        const long direction = optionalLong(order, xlAscending);
        if (direction != xlAscending && direction != xlDescending)
            Fail("Die Sortierreihenfolge muss aufsteigend oder absteigend sein.");
        keys.push_back(SortKey {AreaOf(arguments.At(key), Sheet()).firstColumn, direction == xlDescending});
    }
    if (keys.empty())
        Fail("Zum Sortieren fehlt der Sortierschl\xC3\xBCssel.");
    // Header defaults to no. With guess, only the first key's column decides, through GuessHeader.
    const long header = optionalLong(Header, xlNo);
    if (header != xlGuess && header != xlYes && header != xlNo)
        Fail("Die Angabe zur \xC3\x9C\x62\x65rschrift ist ung\xC3\xBCltig.");
    const bool hasHeader = header == xlYes || (header == xlGuess && GuessHeader(keys.front().column));
    // Case is ignored unless MatchCase is given and true.
    const bool matchCase = arguments.Has(MatchCase) && DispatchArguments::ToBool(arguments.At(MatchCase));
    Sheet().Sort(m_area, keys, hasHeader, matchCase);
}
}
