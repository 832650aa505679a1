/*
 * A single process-wide table maps integer handle values to shared object records and, in a second
 * map, to device contexts. The constructor fills fixed slots first: stock objects at kStockBase
 * plus their stock index, and one brush per system colour at kSysColorBrushBase plus the colour
 * index. Run-time objects and DC handles both take their ids from the one counter m_nextId, so an
 * id names at most one object or one DC. Callers reach records through the untyped Find or the
 * templated Find, which also checks the kind. Remove and DeleteObject leave the stock slots alone
 * because each of them carries m_bStock.
 */
#include "platform/gfx/GdiObjectTable.h"

#include <cstring>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/SysColors.h"

namespace vx::gfx
{
namespace
{
// The record is returned unmarked; AddStock sets m_bStock when the record is stored.
std::shared_ptr<PenData> StockPen(UINT style, COLORREF color)
{
    auto pen = std::make_shared<PenData>();
    pen->m_style = style;
    pen->m_color = color;
    return pen;
}

std::shared_ptr<BrushData> StockBrush(UINT style, COLORREF color)
{
    auto brush = std::make_shared<BrushData>();
    brush->m_style = style;
    brush->m_color = color;
    return brush;
}

// The record starts zero-initialized and strncpy copies at most LF_FACESIZE - 1 characters, so the
// last byte of lfFaceName stays a terminator.
std::shared_ptr<FontData> StockFont(const char* face, LONG height, LONG weight, BYTE pitchAndFamily)
{
    auto font = std::make_shared<FontData>();
    font->m_logFont.lfHeight = height;
    font->m_logFont.lfWeight = weight;
    font->m_logFont.lfCharSet = ANSI_CHARSET;
    font->m_logFont.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(font->m_logFont.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}
}

// Created on the first call, so the stock slots exist before any handle can be looked up.
GdiObjectTable& GdiObjectTable::Instance()
{
    // Never destroyed: handles may be released by other static objects at exit.
    static GdiObjectTable* table = new GdiObjectTable;
    return *table;
}

GdiObjectTable::GdiObjectTable()
{
    // Each record lands at kStockBase + index. For example, the default bitmap's index 21 becomes
    // id 0x55.
    AddStock(WHITE_BRUSH, StockBrush(BS_SOLID, RGB(255, 255, 255)));
    AddStock(LTGRAY_BRUSH, StockBrush(BS_SOLID, RGB(192, 192, 192)));
    AddStock(GRAY_BRUSH, StockBrush(BS_SOLID, RGB(128, 128, 128)));
    AddStock(DKGRAY_BRUSH, StockBrush(BS_SOLID, RGB(64, 64, 64)));
    AddStock(BLACK_BRUSH, StockBrush(BS_SOLID, RGB(0, 0, 0)));
    AddStock(NULL_BRUSH, StockBrush(BS_NULL, 0));
    AddStock(WHITE_PEN, StockPen(PS_SOLID, RGB(255, 255, 255)));
    AddStock(BLACK_PEN, StockPen(PS_SOLID, RGB(0, 0, 0)));
    AddStock(NULL_PEN, StockPen(PS_NULL, 0));
    AddStock(OEM_FIXED_FONT, StockFont("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN));
    AddStock(ANSI_FIXED_FONT, StockFont("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN));
    AddStock(ANSI_VAR_FONT, StockFont("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS));
    AddStock(SYSTEM_FONT, StockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS));
    // DEVICE_DEFAULT_FONT gets its own record with the same fields as SYSTEM_FONT, so the two
    // handles stay distinct.
    AddStock(DEVICE_DEFAULT_FONT, StockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS));
    AddStock(DEFAULT_PALETTE, std::make_shared<PaletteData>());
    AddStock(SYSTEM_FIXED_FONT, StockFont("Fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN));
    AddStock(DEFAULT_GUI_FONT, StockFont("MS Shell Dlg", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS));
    // Drawing with these two reads the colour from the DC, as the m_bDCBrush and m_bDCPen flags
    // say; the colours stored here are only the record's own values.
    auto dcBrush = StockBrush(BS_SOLID, RGB(255, 255, 255));
    dcBrush->m_bDCBrush = true;
    AddStock(DC_BRUSH, dcBrush);
    auto dcPen = StockPen(PS_SOLID, RGB(0, 0, 0));
    dcPen->m_bDCPen = true;
    AddStock(DC_PEN, dcPen);
    // This 1 x 1 monochrome bitmap sits past the GetStockObject range, at kDefaultBitmapIndex.
    auto defaultBitmap = std::make_shared<BitmapData>();
    defaultBitmap->m_surface = std::make_shared<Surface>(1, 1, 0xFF000000u);
    defaultBitmap->m_bMonochrome = true;
    AddStock(kDefaultBitmapIndex, defaultBitmap);

    // The colour is read once, here. These records bypass AddStock, so m_bStock is set by hand to
    // keep DeleteObject and Remove from dropping them.
    for (int index = 0; index < kSysColorCount; ++index) {
        auto brush = StockBrush(BS_SOLID, ::GetSysColor(index));
        brush->m_bStock = true;
        m_objects[kSysColorBrushBase + static_cast<std::uintptr_t>(index)] = brush;
    }
}

void GdiObjectTable::AddStock(int index, std::shared_ptr<GdiObjectData> data)
{
    // Setting m_bStock makes DeleteObject report success without removing the record, and makes
    // Remove refuse it.
    data->m_bStock = true;
    m_objects[kStockBase + static_cast<std::uintptr_t>(index)] = std::move(data);
}

HGDIOBJ GdiObjectTable::Add(std::shared_ptr<GdiObjectData> data)
{
    // A null record gives a null handle and uses no id.
    if (!data)
        return nullptr;
    // Post-increment: the first run-time handle is 0x1000. NewDCHandle draws on the same counter,
    // so object ids and DC ids never meet.
    const std::uintptr_t id = m_nextId++;
    m_objects[id] = std::move(data);
    return ToHandle<HGDIOBJ>(id);
}

std::shared_ptr<GdiObjectData> GdiObjectTable::Find(std::uintptr_t id) const
{
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second;
}

bool GdiObjectTable::Remove(std::uintptr_t id)
{
    auto it = m_objects.find(id);
    // Stock slots are refused here, so a stray caller cannot empty a fixed slot.
    if (it == m_objects.end() || it->second->m_bStock)
        return false;
    m_objects.erase(it);
    return true;
}

// The DC is keyed by the handle it reports itself, normally one from NewDCHandle, so AddDC has to
// follow NewDCHandle.
HDC GdiObjectTable::AddDC(std::shared_ptr<DeviceContext> dc)
{
    if (!dc)
        return nullptr;
    const HDC handle = dc->Handle();
    m_dcs[Id(handle)] = std::move(dc);
    return handle;
}

// The pointer does not own the DC. Use FindDCShared when the DC must outlive its removal from the
// table.
DeviceContext* GdiObjectTable::FindDC(HDC dc) const
{
    auto it = m_dcs.find(Id(dc));
    return it == m_dcs.end() ? nullptr : it->second.get();
}

std::shared_ptr<DeviceContext> GdiObjectTable::FindDCShared(HDC dc) const
{
    auto it = m_dcs.find(Id(dc));
    return it == m_dcs.end() ? nullptr : it->second;
}

bool GdiObjectTable::RemoveDC(HDC dc)
{
    return m_dcs.erase(Id(dc)) > 0;
}

// This uses up an id without registering anything. The DC is only found once AddDC stores it.
HDC GdiObjectTable::NewDCHandle()
{
    return ToHandle<HDC>(m_nextId++);
}

HGDIOBJ GdiObjectTable::Stock(int index) const
{
    // An index that is in range but was never given to AddStock has no slot, and the count check
    // below returns null for it.
    if (index < 0 || index > kDefaultBitmapIndex)
        return nullptr;
    const std::uintptr_t id = kStockBase + static_cast<std::uintptr_t>(index);
    return m_objects.count(id) ? ToHandle<HGDIOBJ>(id) : nullptr;
}

// No lookup is needed: the constructor filled every index from 0 to kSysColorCount - 1.
HBRUSH GdiObjectTable::SysColorBrush(int index) const
{
    if (index < 0 || index >= kSysColorCount)
        return nullptr;
    return ToHandle<HBRUSH>(kSysColorBrushBase + static_cast<std::uintptr_t>(index));
}

std::shared_ptr<BrushData> GdiObjectTable::ResolveBrush(HBRUSH brush) const
{
    const std::uintptr_t id = Id(brush);
    // Values 1 to 31 are taken as COLOR_xxx + 1. For example, 6 becomes SysColorBrush(5), which is
    // id 0x65. Any other value is looked up as a brush handle.
    if (id >= 1 && id <= static_cast<std::uintptr_t>(kSysColorCount))
        return Find<BrushData>(SysColorBrush(static_cast<int>(id) - 1), GdiKind::Brush);
    return Find<BrushData>(brush, GdiKind::Brush);
}
}
