// Run-time records of the named collection classes.
#include "platform/core/CStringArray.h"
#include "platform/core/CWordArray.h"
#include "platform/core/CDWordArray.h"
#include "platform/core/CByteArray.h"
#include "platform/core/CUIntArray.h"
#include "platform/core/CPtrArray.h"
#include "platform/core/CObArray.h"
#include "platform/core/CStringList.h"
#include "platform/core/CPtrList.h"
#include "platform/core/CObList.h"
#include "platform/core/CMapStringToOb.h"
#include "platform/core/CMapStringToPtr.h"
#include "platform/core/CMapStringToString.h"
#include "platform/core/CMapPtrToPtr.h"
#include "platform/core/CMapWordToPtr.h"

// Each pair records the class for run-time type queries with CObject named as its base, and
// defines the destructor that the header only declares, so each class gets one out-of-line
// definition here.
IMPLEMENT_DYNAMIC(CStringArray, CObject)
CStringArray::~CStringArray() = default;

IMPLEMENT_DYNAMIC(CWordArray, CObject)
CWordArray::~CWordArray() = default;

IMPLEMENT_DYNAMIC(CDWordArray, CObject)
CDWordArray::~CDWordArray() = default;

IMPLEMENT_DYNAMIC(CByteArray, CObject)
CByteArray::~CByteArray() = default;

IMPLEMENT_DYNAMIC(CUIntArray, CObject)
CUIntArray::~CUIntArray() = default;

IMPLEMENT_DYNAMIC(CPtrArray, CObject)
CPtrArray::~CPtrArray() = default;

IMPLEMENT_DYNAMIC(CObArray, CObject)
CObArray::~CObArray() = default;

// Lists and then maps follow the arrays' pattern; a defaulted destructor leaves all cleanup to the
// base collection and the members.
IMPLEMENT_DYNAMIC(CStringList, CObject)
CStringList::~CStringList() = default;

IMPLEMENT_DYNAMIC(CPtrList, CObject)
CPtrList::~CPtrList() = default;

IMPLEMENT_DYNAMIC(CObList, CObject)
CObList::~CObList() = default;

IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)
CMapStringToOb::~CMapStringToOb() = default;

IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
CMapStringToPtr::~CMapStringToPtr() = default;

IMPLEMENT_DYNAMIC(CMapStringToString, CObject)
CMapStringToString::~CMapStringToString() = default;

IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
CMapPtrToPtr::~CMapPtrToPtr() = default;

// Removing a class here while its header still declares the destructor would leave that destructor
// undefined at link time.
IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)
CMapWordToPtr::~CMapWordToPtr() = default;
