#pragma once

#include "platform/automation/workbook/ApplicationObject.h"
#include "platform/automation/workbook/DispatchObject.h"

namespace vx::workbook
{
// The application's workbooks: Add (a new book with one sheet "Tabelle1"),
// Count and Item (from 1).
class WorkbooksObject : public DispatchObject
{
public:
    explicit WorkbooksObject(ApplicationObject& application);
    ~WorkbooksObject() override;

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;

private:
    ApplicationObject& m_application;
};
}
