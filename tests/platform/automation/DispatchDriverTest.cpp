// The dispatch driver against a recording server: how arguments travel, how
// results come back, how errors surface, and who holds which reference.
#include <gtest/gtest.h>

#include <vector>

#include "platform/automation/Automation.h"
#include "tests/platform/automation/AutomationTestSupport.h"

namespace
{
// Records every call; answers with what the test set up.
class RecordingServer : public IDispatch
{
public:
    // AddRef and Release only count and never delete, so the server can live on the stack and the
    // tests can read references directly.
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT*) override
    {
        lastMember = member;
        lastFlags = flags;
        arguments.clear();
        // Copies the arguments in rgvarg order, in which the last argument comes first.
        for (UINT i = 0; i < parameters->cArgs; ++i)
            arguments.emplace_back(parameters->rgvarg[i]);
        // True only for exactly one named argument that is DISPID_PROPERTYPUT, which is how a
        // property put marks its value.
        namedPut = parameters->cNamedArgs == 1 && parameters->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        // Fills EXCEPINFO only for this status, so the driver can turn it into an exception
        // carrying description, source and code.
        if (status == DISP_E_EXCEPTION) {
            exception->bstrDescription = vx::AllocBstrFromCp1252("Zelle gesperrt");
            exception->bstrSource = vx::AllocBstrFromCp1252("Probe");
            exception->scode = E_ACCESSDENIED;
        }
        // Copies the answer only when the caller gave a result slot and the call succeeds;
        // VariantCopy adds a reference when the answer holds an object.
        if (result != nullptr && SUCCEEDED(status))
            VariantCopy(result, &answer);
        return status;
    }

    // Starts at 1 for the reference the test itself holds.
    ULONG references = 1;
    DISPID lastMember = 0;
    WORD lastFlags = 0;
    std::vector<COleVariant> arguments;   // as passed: last argument first
    bool namedPut = false;
    HRESULT status = S_OK;
    COleVariant answer;
};

TEST(DispatchDriver, ArgumentsTravelLastFirstAndPutsNameTheirValue)
{
    RecordingServer server;
    // FALSE keeps the driver from releasing the server when it ends, so the count stays under the
    // test's control.
    COleDispatchDriver driver(&server, FALSE);
    // Parameter types in call order; their concatenation tells InvokeHelper how to read the
    // variable arguments.
    static const BYTE parameters[] = VTS_VARIANT VTS_I4 VTS_BSTR VTS_BOOL;
    COleVariant cell("B2");
    driver.InvokeHelper(42, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &cell, 7L, "\xC4nderung", TRUE);
    EXPECT_EQ(server.lastMember, 42);
    EXPECT_EQ(server.lastFlags, DISPATCH_PROPERTYPUT);
    EXPECT_TRUE(server.namedPut);
    // The four arguments arrive reversed: the boolean first, the cell last.
    ASSERT_EQ(server.arguments.size(), 4u);
    EXPECT_EQ(server.arguments[0].vt, VT_BOOL);
    // TRUE arrives as VARIANT_TRUE, that is -1, not 1.
    EXPECT_EQ(server.arguments[0].boolVal, VARIANT_TRUE);
    EXPECT_EQ(vx::Cp1252FromBstr(server.arguments[1].bstrVal), "\xC4nderung");
    EXPECT_EQ(server.arguments[2].lVal, 7);
    EXPECT_EQ(vx::Cp1252FromBstr(server.arguments[3].bstrVal), "B2");
}

TEST(DispatchDriver, ResultsArriveInTheKindAskedFor)
{
    RecordingServer server;
    COleDispatchDriver driver(&server, FALSE);
    server.answer = COleVariant("42");
    long number = 0;
    // The server answers with the text "42"; the driver converts it to the requested VT_I4.
    driver.GetProperty(1, VT_I4, &number);
    EXPECT_EQ(number, 42);
    CString text;
    driver.GetProperty(1, VT_BSTR, &text);
    EXPECT_EQ(text, "42");
    server.answer = COleVariant("keine Zahl");
    // When the text cannot become a number, the conversion failure surfaces as the call's status.
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { driver.GetProperty(1, VT_I4, &number); }), DISP_E_TYPEMISMATCH);

    // An object result is a new reference for the caller.
    RecordingServer child;
    // Clearing first frees the earlier BSTR before vt and pdispVal are written by hand.
    server.answer.Clear();
    server.answer.vt = VT_DISPATCH;
    server.answer.pdispVal = &child;
    // The answer's own reference: the test's plus this one make 2.
    child.AddRef();
    LPDISPATCH object = nullptr;
    // The copy made in Invoke adds a third reference, which the caller now owns.
    driver.InvokeHelper(2, DISPATCH_PROPERTYGET, VT_DISPATCH, &object, nullptr);
    EXPECT_EQ(object, &child);
    {
        // The wrapper takes over the returned reference without adding one, so the count stays at
        // 3 and falls to 2 when the wrapper ends.
        COleDispatchDriver wrapper(object);
        EXPECT_EQ(child.references, 3u);   // the test, the answer, the wrapper
    }
    EXPECT_EQ(child.references, 2u);
    // Dropping the answer's reference leaves only the test's.
    server.answer.Clear();
    EXPECT_EQ(child.references, 1u);
}

TEST(DispatchDriver, ErrorsBecomeTheFrameworksExceptions)
{
    RecordingServer server;
    COleDispatchDriver driver(&server, FALSE);
    // A failure other than DISP_E_EXCEPTION comes back as that same status.
    server.status = DISP_E_MEMBERNOTFOUND;
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { driver.InvokeHelper(9, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr); }),
              DISP_E_MEMBERNOTFOUND);

    server.status = DISP_E_EXCEPTION;
    try {
        driver.InvokeHelper(9, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (COleDispatchException* error) {
        EXPECT_EQ(error->m_strDescription, "Zelle gesperrt");
        EXPECT_EQ(error->m_strSource, "Probe");
        EXPECT_EQ(error->m_scError, E_ACCESSDENIED);
        // The framework throws exceptions as heap pointers, so the catcher must free them with
        // Delete.
        error->Delete();
    }

    // A driver without a dispatch reports E_POINTER instead of calling through null.
    COleDispatchDriver empty;
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { empty.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr); }),
              E_POINTER);
}

TEST(DispatchDriver, CopiesAndAttachmentsBalanceTheirReferences)
{
    RecordingServer server;
    {
        COleDispatchDriver first;
        // TRUE makes first release the server when it ends; the AddRef below gives it a reference
        // of its own, making 2.
        first.AttachDispatch(&server, TRUE);
        server.AddRef();   // the reference `first` took over
        // Copying adds a reference: 3.
        COleDispatchDriver copy(first);
        EXPECT_EQ(server.references, 3u);
        // The move takes over copy's reference without adding one and leaves copy empty, so the
        // count stays 3.
        COleDispatchDriver moved(std::move(copy));
        EXPECT_EQ(copy.m_lpDispatch, nullptr);
        EXPECT_EQ(server.references, 3u);
        // Detaching hands the reference to the caller without releasing it, so the caller must
        // release it: back to 2, and first's release at scope end makes 1.
        LPDISPATCH detached = moved.DetachDispatch();
        EXPECT_EQ(server.references, 3u);
        detached->Release();
    }
    EXPECT_EQ(server.references, 1u);
}

TEST(DispatchDriver, ServersAreFoundByProgrammaticId)
{
    COleDispatchDriver driver;
    COleException error;
    // An unknown name gives REGDB_E_CLASSNOTREG; an empty one gives CO_E_CLASSSTRING.
    EXPECT_FALSE(driver.CreateDispatch("Unbekannt.Anwendung", &error));
    EXPECT_EQ(error.m_sc, REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(driver.CreateDispatch("", &error));
    EXPECT_EQ(error.m_sc, CO_E_CLASSSTRING);

    RecordingServer server;
    // The factory adds the reference it hands out, as a creating call must.
    vx::RegisterAutomationServer("Probe.Anwendung", [&](IDispatch** out) {
        server.AddRef();
        *out = &server;
        return S_OK;
    });
    // Registered as "Probe.Anwendung" but found as "probe.ANWENDUNG": the lookup ignores case.
    EXPECT_TRUE(driver.CreateDispatch("probe.ANWENDUNG", &error));
    EXPECT_EQ(driver.m_lpDispatch, &server);
    driver.ReleaseDispatch();
    EXPECT_EQ(server.references, 1u);
    // Registering an empty function removes the entry, so the next creation fails.
    vx::RegisterAutomationServer("Probe.Anwendung", {});
    EXPECT_FALSE(driver.CreateDispatch("Probe.Anwendung", &error));
}
}
