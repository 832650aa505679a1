/*
 * Checks how the shared tool library's module joins the registry's resource chain. At load it is
 * registered under its name. It appears once behind the application's instance and is not
 * duplicated when linked again. After removal it can be linked back exactly once.
 * CString::LoadString finds its strings unless an application table set with
 * SetApplicationResources holds the same ID, or the library is asked directly by its handle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/ModuleFrame.h"
#include "platform/core/CString.h"
#include "platform/core/ModuleRegistry.h"
#include "platform/core/Resources.h"

namespace
{
using vx::ModuleRegistry;

TEST(ResourceChain, TheLibraryJoinsTheChainAtLoad)
{
    // GetVxToolDll gives the library's handle; lookup by name and the name and path lookups by
    // handle must all agree on it.
    const HINSTANCE library = GetVxToolDll();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(ModuleRegistry::FindByName("VxTool250"), library);
    EXPECT_EQ(ModuleRegistry::Name(library), "VxTool250");
    // Its file is the shared library, not the test program.
    const std::string path = ModuleRegistry::Path(library);
    EXPECT_NE(path.find("libvxtool"), std::string::npos) << path;

    const auto chain = ModuleRegistry::Chain();
    ASSERT_GE(chain.size(), 2u);
    // The application's instance heads the chain, so its resources are searched before the
    // library's.
    EXPECT_EQ(chain.front(), AfxGetInstanceHandle());
    EXPECT_EQ(std::count(chain.begin(), chain.end(), library), 1);
}

TEST(ResourceChain, LinkingAgainAddsNothing)
{
    const auto before = ModuleRegistry::Chain();
    // Both calls report 1 and leave the chain equal to the snapshot, so linking a library that is
    // already in the chain adds no second entry.
    EXPECT_EQ(LinkVxToolLibrary(), 1);
    EXPECT_EQ(LinkVxToolLibrary(), 1);
    EXPECT_EQ(ModuleRegistry::Chain(), before);

    // After the application took the library out, linking brings it back once.
    ASSERT_TRUE(ModuleRegistry::RemoveFromChain(GetVxToolDll()));
    CString text;
    // With the library out of the chain, string 57345 cannot be found; after linking again the
    // same load succeeds.
    EXPECT_FALSE(text.LoadString(57345));
    EXPECT_EQ(LinkVxToolLibrary(), 1);
    EXPECT_EQ(ModuleRegistry::Chain(), before);
    EXPECT_TRUE(text.LoadString(57345));
}

TEST(ResourceChain, LibraryStringsAreFoundAndTheApplicationComesFirst)
{
    CString text;
    ASSERT_TRUE(text.LoadString(57345));
    EXPECT_EQ(text, "Bereit");
    char buffer[16];
    // Loading by the application's handle returns the 6 characters of that text before any
    // application table is set.
    EXPECT_EQ(LoadStringA(AfxGetInstanceHandle(), 57345, buffer, sizeof buffer), 6);

    static const VxStringResource appStrings[] = {{57345, "Fertig", 6}};
    static const VxResourceTable appTable{appStrings, 1, nullptr, 0};
    // An application table holding the same ID wins over the library's entry. Resetting it to
    // nullptr afterwards keeps later loads on the library's text.
    ModuleRegistry::SetApplicationResources(&appTable);
    EXPECT_TRUE(text.LoadString(57345));
    EXPECT_EQ(text, "Fertig");
    // Asking the library by its handle still gives the library's text.
    EXPECT_TRUE(text.LoadString(GetVxToolDll(), 57345));
    EXPECT_EQ(text, "Bereit");
    ModuleRegistry::SetApplicationResources(nullptr);

    // A failed load leaves the string's earlier contents unchanged instead of clearing it.
    text = "vorher";
    EXPECT_FALSE(text.LoadString(65000));
    EXPECT_EQ(text, "vorher");
}
}
