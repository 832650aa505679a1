#pragma once

#include "platform/ui/CWnd.h"

// A view that holds dialog controls. Controls only ask whether their parent
// is one (IsKindOf) to decide how they take Tab and Return.
class VXHOST_API CFormView : public CWnd
{
    DECLARE_DYNAMIC(CFormView)

public:
    CFormView() = default;
    explicit CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

    UINT m_nIDTemplate = 0;
};
