// Automation values: strings, VARIANT conversions and SAFEARRAY layout.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/automation/Automation.h"
#include "tests/platform/automation/AutomationTestSupport.h"

namespace
{
TEST(AutomationValues, TextsKeepTheirCharactersBothWays)
{
    // The string mixes bytes 0x80 to 0x9F with ordinary Latin letters, so a conversion that only
    // widened each byte would fail the check at index 6. Counting G, r, two letters, e and a space
    // puts the last of those two letters at index 3 and byte 0x80 at index 6.
    const CString text("Gr\xFC\xDF" "e \x80 1,5 \x84" "Anf\xFChrung\x93");
    COleVariant value(text);
    ASSERT_EQ(value.vt, VT_BSTR);
    // Each byte of the text becomes exactly one UTF-16 unit, so the BSTR length equals the byte
    // count.
    EXPECT_EQ(SysStringLen(value.bstrVal), static_cast<UINT>(text.GetLength()));
    EXPECT_EQ(value.bstrVal[3], u'\u00DF');
    EXPECT_EQ(value.bstrVal[6], u'\u20AC');   // the euro sign of the code page
    // Converting back must give the original bytes, including the ones above 0x7F.
    EXPECT_EQ(vx::Cp1252FromBstr(value.bstrVal), text);
    std::string utf8;
    vx::AppendUtf8FromBstr(value.bstrVal, utf8);
    // The two letters at indices 2 and 3 each need two bytes in UTF-8, so the first four
    // characters fill six bytes.
    EXPECT_EQ(utf8.substr(0, 6), "Gr\xC3\xBC\xC3\x9F");
}

TEST(AutomationValues, ChangeTypeConvertsOrReportsWhy)
{
    // Each row gives the source value, the target type, the HRESULT expected from the conversion
    // and the value it should hold on success.
    struct Case
    {
        COleVariant from;
        VARTYPE to;
        HRESULT status;
        double number;   // the result read as a double, when it converts
    };
    // The rows check spaces around a number being accepted, a non-numeric text being refused, 1e10
    // overflowing a 32-bit integer, 2.5 rounding down to the even 2, a boolean true reading as -1,
    // and an error value refusing to become a number.
    const Case cases[] = {
        {COleVariant(static_cast<short>(7)), VT_R8, S_OK, 7.0},
        {COleVariant("12.5"), VT_R8, S_OK, 12.5},
        {COleVariant(" -3 "), VT_I4, S_OK, -3.0},
        {COleVariant("zw\xF6lf"), VT_I4, DISP_E_TYPEMISMATCH, 0},
        {COleVariant(1e10), VT_I4, DISP_E_OVERFLOW, 0},
        {COleVariant(2.5), VT_I4, S_OK, 2.0},   // ties go to the even number
        {COleVariant(static_cast<short>(1), VT_BOOL), VT_I2, S_OK, -1.0},
        {COleVariant(static_cast<short>(0)), VT_BOOL, S_OK, 0.0},
        {COleVariant(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR), VT_R8, DISP_E_TYPEMISMATCH, 0},
    };
    for (const Case& c : cases) {
        VARIANT out;
        const HRESULT hr = VariantChangeType(&out, &c.from, 0, c.to);
        EXPECT_EQ(hr, c.status) << "to " << c.to;
        if (SUCCEEDED(hr)) {
            VARIANT asDouble;
            // A successful result is converted once more to VT_R8, so one double comparison covers
            // every target type.
            ASSERT_EQ(VariantChangeType(&asDouble, &out, 0, VT_R8), S_OK);
            EXPECT_EQ(asDouble.dblVal, c.number);
        }
        // Frees whatever the conversion left in out, such as a BSTR.
        VariantClear(&out);
    }
}

TEST(AutomationValues, NumbersBecomeInvariantTexts)
{
    // A German process locale must not turn the point into a comma.
    COleVariant value(1234.5);
    // The number keeps a point as decimal separator, while the date below comes out as
    // day.month.year, as the expected strings show.
    value.ChangeType(VT_BSTR);
    EXPECT_EQ(vx::Cp1252FromBstr(value.bstrVal), "1234.5");
    COleVariant date(COleDateTime(2025, 12, 31, 0, 0, 0));
    date.ChangeType(VT_BSTR);
    EXPECT_EQ(vx::Cp1252FromBstr(date.bstrVal), "31.12.2025");
}

TEST(AutomationValues, TwoDimensionalArraysLieColumnByColumn)
{
    COleSafeArray block;
    const DWORD elements[2] = {3, 2};   // rows, columns
    block.Create(VT_VARIANT, 2, elements);
    for (long r = 0; r < 3; ++r) {
        for (long c = 0; c < 2; ++c) {
            const long index[2] = {r, c};
            // The value encodes its position: row 2, column 1 holds 21.
            COleVariant value(static_cast<long>(r * 10 + c));
            block.PutElement(index, &value);
        }
    }
    void* data = nullptr;
    block.AccessData(&data);
    const auto* values = static_cast<const VARIANT*>(data);
    // Elements lie column by column, so (r, c) is at index r + c * 3; (2, 1) is at 2 + 3 = 5 and
    // holds 21.
    for (long r = 0; r < 3; ++r) {
        for (long c = 0; c < 2; ++c)
            EXPECT_EQ(values[r + c * 3].lVal, r * 10 + c);
    }
    // Locked while accessed: it cannot go.
    EXPECT_EQ(SafeArrayDestroy(block.parray), DISP_E_ARRAYISLOCKED);
    // Comes only after the failed destroy above, which must see the lock that AccessData took.
    block.UnaccessData();

    long upper = 0;
    // Dimensions are counted from 1; dimension 2 has two columns starting at 0, so its upper bound
    // is 1.
    block.GetUBound(2, &upper);
    EXPECT_EQ(upper, 1);
    // Row 3 is one past the last row, 2.
    const long outside[2] = {3, 0};
    COleVariant ignored;
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { block.GetElement(outside, &ignored); }), DISP_E_BADINDEX);
}

TEST(AutomationValues, ElementsAreDeepCopiesAndFreedWithTheArray)
{
    COleSafeArray row;
    // Two elements with lower bound 1, so the valid indices are 1 and 2.
    row.CreateOneDim(VT_VARIANT, 2, nullptr, 1);
    COleVariant text("Kopie");
    const long first[1] = {1};
    row.PutElement(first, &text);
    // The element stored above must keep the earlier text, showing that PutElement copied the
    // string and did not share it.
    text = "ge\xE4ndert";
    COleVariant back;
    row.GetElement(first, &back);
    EXPECT_EQ(vx::Cp1252FromBstr(back.bstrVal), "Kopie");
    EXPECT_EQ(row.GetOneDimSize(), 2u);
    // Growing from 2 to 5 elements keeps those already stored, as the read of index 1 after it
    // shows.
    row.ResizeOneDim(5);
    EXPECT_EQ(row.GetOneDimSize(), 5u);
    row.GetElement(first, &back);
    EXPECT_EQ(vx::Cp1252FromBstr(back.bstrVal), "Kopie");
}

TEST(AutomationValues, ModuleArgumentsAreWhatServersExpect)
{
    // True is passed as VT_I2 holding 1, not as VT_BOOL; an omitted optional argument is a
    // VT_ERROR carrying DISP_E_PARAMNOTFOUND.
    EXPECT_EQ(covTrue.vt, VT_I2);
    EXPECT_EQ(covTrue.iVal, 1);
    EXPECT_EQ(covFalse.vt, VT_I2);
    EXPECT_EQ(covFalse.iVal, 0);
    EXPECT_EQ(covOptional.vt, VT_ERROR);
    EXPECT_EQ(covOptional.scode, DISP_E_PARAMNOTFOUND);
}
}
