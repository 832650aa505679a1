#pragma once

// Handles of drawing objects and device contexts (host layer only).
//
// A handle is an id, never a pointer: its value is looked up here, so a stale,
// deleted or invented handle fails the call instead of crashing. Ids are never
// reused. Value ranges:
//   1 .. 31            "(HBRUSH)(COLOR_xxx + 1)" system colour brush values
//   0x40 .. 0x55       stock objects (GetStockObject index + 0x40; 21 is the
//                      1 x 1 monochrome bitmap of a new memory DC)
//   0x60 .. 0x7F       system colour brushes (GetSysColorBrush index + 0x60)
//   0x1000 ...         objects, icons and DCs made at run time

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/gfx/GdiObjectData.h"

namespace vx::gfx
{
class DeviceContext;

class GdiObjectTable
{
public:
    static GdiObjectTable& Instance();

    template <typename Handle>
    static std::uintptr_t Id(Handle handle) noexcept { return reinterpret_cast<std::uintptr_t>(handle); }
    template <typename Handle>
    static Handle ToHandle(std::uintptr_t id) noexcept { return reinterpret_cast<Handle>(id); }

    HGDIOBJ Add(std::shared_ptr<GdiObjectData> data);
    std::shared_ptr<GdiObjectData> Find(std::uintptr_t id) const;
    template <typename Data, typename Handle>
    std::shared_ptr<Data> Find(Handle handle, GdiKind kind) const
    {
        auto data = Find(Id(handle));
        if (!data || data->m_kind != kind)
            return nullptr;
        return std::static_pointer_cast<Data>(data);
    }
    // Removes a run-time object; stock objects and unknown ids give false.
    bool Remove(std::uintptr_t id);

    HDC NewDCHandle();
    HDC AddDC(std::shared_ptr<DeviceContext> dc);
    DeviceContext* FindDC(HDC dc) const;
    std::shared_ptr<DeviceContext> FindDCShared(HDC dc) const;
    bool RemoveDC(HDC dc);

    HGDIOBJ Stock(int index) const;
    HBRUSH SysColorBrush(int index) const;
    // A brush handle or a "(HBRUSH)(COLOR_xxx + 1)" value.
    std::shared_ptr<BrushData> ResolveBrush(HBRUSH brush) const;

private:
    GdiObjectTable();
    void AddStock(int index, std::shared_ptr<GdiObjectData> data);

    std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObjectData>> m_objects;
    std::unordered_map<std::uintptr_t, std::shared_ptr<DeviceContext>> m_dcs;
    std::uintptr_t m_nextId = 0x1000;
};

constexpr std::uintptr_t kStockBase = 0x40;
constexpr std::uintptr_t kSysColorBrushBase = 0x60;
constexpr int kSysColorCount = 31;
constexpr int kDefaultBitmapIndex = 21;
}
