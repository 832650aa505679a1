/*
 * Exercises the runtime class records on a small hierarchy declared with the dynamic, dyncreate
 * and serial macros. The records are checked for their names, sizes, bases and schema, then used
 * by IsKindOf and the downcast macros, and finally used to create objects directly or by class
 * name. CShape can only be identified, CCircle can also be created, and CSquare can be created and
 * is serializable; these differences are what the tests tell apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/CObject.h"
#include "platform/core/CStringArray.h"

namespace Velmora::Testing
{
class CShape : public CObject
{
    DECLARE_DYNAMIC(CShape)
public:
    ~CShape() override = default;
};

class CCircle : public CShape
{
    DECLARE_DYNCREATE(CCircle)
public:
    int m_radius = 7;
};

class CSquare : public CShape
{
    DECLARE_SERIAL(CSquare)
};

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CCircle, CShape)
IMPLEMENT_SERIAL(CSquare, Velmora::Testing::CShape, 3)
}

namespace
{
using Velmora::Testing::CCircle;
using Velmora::Testing::CShape;
using Velmora::Testing::CSquare;

TEST(RuntimeClass, RecordsDescribeTheClassAndItsBase)
{
    const CRuntimeClass* circle = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ(circle->m_lpszClassName, "CCircle");
    EXPECT_EQ(circle->m_nObjectSize, static_cast<int>(sizeof(CCircle)));
    EXPECT_EQ(circle->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pBaseClass, RUNTIME_CLASS(CObject));
    EXPECT_EQ(RUNTIME_CLASS(CSquare)->m_wSchema, 3u);
    EXPECT_TRUE(circle->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    // Derivation only goes upward: a base is not derived from its subclass, and a null class
    // matches nothing.
    EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(circle));
    EXPECT_FALSE(circle->IsDerivedFrom(nullptr));
}

TEST(RuntimeClass, IsKindOfAndDowncastsFollowTheHierarchy)
{
    CCircle circle;
    CObject* object = &circle;
    EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CShape, object), &circle);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CSquare, object), nullptr);
    // On a mismatch STATIC_DOWNCAST also yields null, like DYNAMIC_DOWNCAST.
    EXPECT_EQ(STATIC_DOWNCAST(CSquare, object), nullptr);
    const CObject* constant = &circle;
    // A pointer to const is accepted, and the cast object keeps its member's value.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CCircle, constant)->m_radius, 7);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CCircle, static_cast<CObject*>(nullptr)), nullptr);
    EXPECT_TRUE(CSquare().IsSerializable());
    EXPECT_FALSE(circle.IsSerializable());
}

TEST(RuntimeClass, CreatesObjectsFromTheRecordAndByName)
{
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CCircle)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    // A class declared only dynamic has no creator, so CreateObject returns null.
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);   // not creatable

    EXPECT_EQ(CRuntimeClass::FromName("CCircle"), RUNTIME_CLASS(CCircle));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    EXPECT_EQ(CRuntimeClass::FromName("CStringArray"), RUNTIME_CLASS(CStringArray));
    // Name lookup is case-sensitive and rejects null.
    EXPECT_EQ(CRuntimeClass::FromName("ccircle"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
    std::unique_ptr<CObject> byName(CRuntimeClass::CreateObject("CSquare"));
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);
}
}
