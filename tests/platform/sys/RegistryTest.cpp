/*
 * Tests the Windows-style registry calls on this platform. It covers typed values that come back
 * byte for byte, sizes reported for short buffers, and names that match without case yet keep
 * their first spelling. It also covers access rights, bad and deleted handles, enumeration order,
 * key statistics, separate per-root store files, and error codes for a damaged store. The Key
 * guard opens or creates a key and closes it at scope end, and SetString and GetString wrap string
 * values; the fixture empties the stores before and after each test. The process tests run roles
 * registered at static initialisation in child processes, either to completion or killed
 * mid-write, and then inspect what the parent sees.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sys/Registry.h"
#include "tests/platform/sys/ChildProcess.h"
#include "tests/support/TestHome.h"

namespace
{
// Opens (creating) a key and closes it at the end of the scope.
struct Key
{
    // Stays null when opening or creating fails, so the destructor closes only a handle that was
    // really obtained.
    HKEY handle = nullptr;
    // Result of the open or create call; tests check it before relying on handle.
    LSTATUS status = ERROR_SUCCESS;

    // With create true, missing keys along the path are made; with false an absent key yields an
    // error status, which tests use to prove a key exists or is gone.
    Key(HKEY root, const char* path, REGSAM access = KEY_ALL_ACCESS, bool create = true)
    {
        status = create ? RegCreateKeyExA(root, path, 0, nullptr, 0, access, nullptr, &handle, nullptr)
                        : RegOpenKeyExA(root, path, 0, access, &handle);
    }
    ~Key()
    {
        if (handle)
            RegCloseKey(handle);
    }
    // Lets a Key be passed straight to the Reg functions and serve as the parent of another Key,
    // as in Key child(parent, "Kind").
    operator HKEY() const { return handle; }
};

// The size counts the terminating NUL, so "0123456789" is stored as 11 bytes, which the size test
// expects back.
LSTATUS SetString(HKEY key, const char* name, const std::string& text)
{
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

// Reads into a zeroed 512-byte buffer; any failure, a missing value included, gives an empty
// string, so callers that must tell absence from emptiness pass status.
std::string GetString(HKEY key, const char* name, LSTATUS* status = nullptr)
{
    char buffer[512] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    LSTATUS result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
    if (status)
        *status = result;
    return result == ERROR_SUCCESS ? std::string(buffer) : std::string();
}

// Every test starts with empty stores, whatever ran before in the process
// (one test damages a store on purpose).
class RegistryTest : public testing::Test
{
protected:
    void SetUp() override { vxtest::ClearSettings(); }
    void TearDown() override { vxtest::ClearSettings(); }
};

// Same clearing as RegistryTest; the separate name groups the tests that start other processes.
class RegistryProcessTest : public RegistryTest
{
};

// Polls until `done` holds; false when it did not within half a minute.
template <class TCondition>
bool WaitUntil(TCondition done)
{
    // 3000 rounds of 10 ms make the half minute; the check after the loop gives the condition one
    // last chance.
    for (int i = 0; i < 3000; ++i) {
        if (done())
            return true;
        ::usleep(10 * 1000);
    }
    return done();
}

TEST_F(RegistryTest, ValuesOfEveryTypeComeBackAsWritten)
{
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Typen");
    ASSERT_EQ(key.status, ERROR_SUCCESS);
    struct Case
    {
        const char* name;
        DWORD type;
        std::string bytes;
    };
    // Stored as its in-memory bytes, so the REG_DWORD case follows the host's byte order.
    const DWORD number = 0x01020304;
    // Each expected byte string carries its own terminators because the readback compares exactly
    // size bytes; the first literal is split so the e is not swallowed by the \xDF escape, leaving
    // 5 characters. The empty name writes the default value.
    const Case cases[] = {
        {"Text", REG_SZ, std::string("Gr\xFC\xDF" "e", 5) + '\0'},
        {"Pfad", REG_EXPAND_SZ, std::string("%TEMP%\\x") + '\0'},
        {"Zahl", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), 4)},
        {"Block", REG_BINARY, std::string("\0\x01\xFF\0", 4)},
        {"Liste", REG_MULTI_SZ, std::string("eins\0zwei\0\0", 11)},
        {"", REG_SZ, std::string("Standard") + '\0'},
    };
    for (const auto& c : cases)
        ASSERT_EQ(RegSetValueExA(key, c.name, 0, c.type, reinterpret_cast<const BYTE*>(c.bytes.data()),
                                 static_cast<DWORD>(c.bytes.size())),
                  ERROR_SUCCESS);
    for (const auto& c : cases) {
        // 64 bytes hold the longest case, so no query here ends in ERROR_MORE_DATA.
        std::vector<BYTE> data(64);
        DWORD size = static_cast<DWORD>(data.size());
        DWORD type = 0;
        ASSERT_EQ(RegQueryValueExA(key, c.name, nullptr, &type, data.data(), &size), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data.data()), size), c.bytes) << c.name;
    }
    // The null name is the default value.
    EXPECT_EQ(GetString(key, nullptr), "Standard");
}

TEST_F(RegistryTest, QueryWithoutOrWithTooSmallBufferReportsTheSize)
{
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Groesse");
    ASSERT_EQ(SetString(key, "Wert", "0123456789"), ERROR_SUCCESS);
    // A null data pointer with a size pointer asks only for the size: 10 characters plus the NUL
    // give 11.
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Wert", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 11u);
    char small[4] = {'x', 'x', 'x', 'x'};
    size = sizeof small;
    // Too small a buffer fails with ERROR_MORE_DATA yet still reports the full 11 needed.
    EXPECT_EQ(RegQueryValueExA(key, "Wert", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 11u);
    // A data buffer with no size to bound it is rejected.
    EXPECT_EQ(RegQueryValueExA(key, "Wert", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueExA(key, "Fehlt", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    {
        // The scope closes the writing handle before the key is opened under other spellings.
        Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Prog\\Fenster");
        ASSERT_EQ(SetString(key, "Breite", "640"), ERROR_SUCCESS);
        ASSERT_EQ(SetString(key, "\xC4nderung", "ja"), ERROR_SUCCESS);
    }
    // Opened in upper case without creation, so success proves the path matched the existing key.
    Key upper(HKEY_CURRENT_USER, "SOFTWARE\\VELMORA\\PROG\\FENSTER", KEY_READ, false);
    ASSERT_EQ(upper.status, ERROR_SUCCESS);
    EXPECT_EQ(GetString(upper, "BREITE"), "640");
    EXPECT_EQ(GetString(upper, "\xE4NDERUNG"), "ja");   // umlauts fold as well

    {
        // A lowercase path reaches the same key, and "BREITE" replaces the existing value rather
        // than adding a second one.
        Key writer(HKEY_CURRENT_USER, "software\\velmora\\prog\\fenster");
        EXPECT_EQ(SetString(writer, "BREITE", "800"), ERROR_SUCCESS);
    }
    // The handle opened before the write sees the new value.
    EXPECT_EQ(GetString(upper, "breite"), "800");

    Key parent(HKEY_CURRENT_USER, "Software\\Velmora\\Prog", KEY_READ, false);
    char name[64];
    // Enumeration returns the first spellings, "Fenster" and "Breite", not the later upper or
    // lower case forms.
    ASSERT_EQ(RegEnumKeyA(parent, 0, name, sizeof name), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Fenster");
    char valueName[64];
    DWORD valueSize = sizeof valueName;
    ASSERT_EQ(RegEnumValueA(upper, 0, valueName, &valueSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(valueName, "Breite");
}

TEST_F(RegistryTest, ReadAccessRefusesEveryWrite)
{
    { Key create(HKEY_LOCAL_MACHINE, "Software\\Velmora\\NurLesen\\Kind"); }
    // Kind was created first so that the delete below has a real target and the read-only open of
    // it can succeed.
    Key key(HKEY_LOCAL_MACHINE, "Software\\Velmora\\NurLesen", KEY_READ, false);
    ASSERT_EQ(key.status, ERROR_SUCCESS);
    EXPECT_EQ(SetString(key, "x", "1"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueA(key, "x"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(key, "Kind"), ERROR_ACCESS_DENIED);
    HKEY child = nullptr;
    EXPECT_EQ(RegCreateKeyExA(key, "Neu", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr), ERROR_ACCESS_DENIED);
    // The out handle stays null when creation is refused.
    EXPECT_EQ(child, nullptr);
    // Opening an existing subkey for reading is still fine.
    Key existing(key, "Kind", KEY_READ, false);
    EXPECT_EQ(existing.status, ERROR_SUCCESS);
}

TEST_F(RegistryTest, BadHandlesAndMissingKeysFailCleanly)
{
    // Preset to a non-null value to show that a failed open writes null into it.
    HKEY result = reinterpret_cast<HKEY>(0x1);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Gibt\\Es\\Nicht", 0, KEY_READ, &result), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(result, nullptr);
    HKEY bogus = reinterpret_cast<HKEY>(0xDEADBEEF);
    EXPECT_EQ(SetString(bogus, "x", "1"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(bogus), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);

    HKEY closed = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Velmora\\Zu", &closed), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    // After closing, the same handle value is refused by writes and by a second close.
    EXPECT_EQ(SetString(closed, "x", "1"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(closed), ERROR_INVALID_HANDLE);

    std::string longName(300, 'k');
    HKEY tooLong = nullptr;
    // A 300-character key name is refused instead of being created.
    EXPECT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, longName.c_str(), &tooLong), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, DeleteKeyRefusesKeysWithSubkeysAndOrphansOpenHandles)
{
    { Key create(HKEY_CURRENT_USER, "Software\\Velmora\\Weg\\Kind\\Enkel"); }
    Key parent(HKEY_CURRENT_USER, "Software\\Velmora\\Weg");
    Key child(parent, "Kind");
    // Kind still holds Enkel, so deleting it is refused; the subkey name then matches without
    // case.
    EXPECT_EQ(RegDeleteKeyA(parent, "Kind"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(child, "ENKEL"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(child, "Enkel"), ERROR_FILE_NOT_FOUND);
    // Values do not block deletion: once Enkel is gone, Kind can be deleted although it holds
    // Wert.
    ASSERT_EQ(SetString(child, "Wert", "1"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(parent, "Kind"), ERROR_SUCCESS);
    // The handle of the deleted key fails instead of writing into nowhere.
    EXPECT_EQ(SetString(child, "Wert", "2"), ERROR_KEY_DELETED);
    // Opening without creation confirms the key is gone from the store, not only from the handle.
    Key gone(HKEY_CURRENT_USER, "Software\\Velmora\\Weg\\Kind", KEY_READ, false);
    EXPECT_EQ(gone.status, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(parent, "Fehlt"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, EnumerationAndKeyInformation)
{
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Liste");
    for (const char* sub : {"beta", "Alpha", "gamma"})
        Key child(key, sub);
    ASSERT_EQ(SetString(key, "Zweiter", "x"), ERROR_SUCCESS);
    ASSERT_EQ(SetString(key, "Erster", "langer Wert"), ERROR_SUCCESS);

    std::vector<std::string> keys;
    char name[16];
    DWORD index = 0;
    LSTATUS status;
    // The loop stops at the first non-success, which must be ERROR_NO_MORE_ITEMS after three
    // names.
    while ((status = RegEnumKeyA(key, index++, name, sizeof name)) == ERROR_SUCCESS)
        keys.push_back(name);
    EXPECT_EQ(status, ERROR_NO_MORE_ITEMS);
    // Subkeys come back sorted, not in the order they were created.
    EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "beta", "gamma"}));

    char tiny[3];
    // A 3-byte buffer cannot hold "Alpha" and its NUL.
    EXPECT_EQ(RegEnumKeyA(key, 0, tiny, sizeof tiny), ERROR_MORE_DATA);

    // Values come in the order they were written first.
    char valueName[16];
    DWORD nameSize = sizeof valueName;
    BYTE data[4];
    DWORD dataSize = sizeof data;
    DWORD type = 0;
    // Index 1 is Erster, written second; its data needs 12 bytes ("langer Wert" is 11 characters
    // plus the NUL), more than the 4 given, so the call reports ERROR_MORE_DATA while still
    // filling the name and the needed size.
    EXPECT_EQ(RegEnumValueA(key, 1, valueName, &nameSize, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);
    EXPECT_STREQ(valueName, "Erster");
    EXPECT_EQ(dataSize, 12u);
    // nameSize is in and out, so it is reset before each call.
    nameSize = sizeof valueName;
    EXPECT_EQ(RegEnumValueA(key, 0, valueName, &nameSize, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(valueName, "Zweiter");
    // On success the name length excludes the NUL: "Zweiter" is 7.
    EXPECT_EQ(nameSize, 7u);
    nameSize = sizeof valueName;
    EXPECT_EQ(RegEnumValueA(key, 2, valueName, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

    DWORD subKeys = 0, maxSubKey = 0, values = 0, maxValueName = 0, maxValue = 0;
    ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, &maxSubKey, nullptr, &values, &maxValueName,
                               &maxValue, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 3u);
    // Longest subkey name is "Alpha" or "gamma" at 5, longest value name "Zweiter" at 7, and
    // largest data "langer Wert" with its NUL at 12.
    EXPECT_EQ(maxSubKey, 5u);
    EXPECT_EQ(values, 2u);
    EXPECT_EQ(maxValueName, 7u);
    EXPECT_EQ(maxValue, 12u);
}

TEST_F(RegistryTest, HostileNamesAreOnlyNames)
{
    // Key and value names shaped like SQL statements are stored and read back as plain text, and
    // an unrelated key stays intact.
    const char* hostile = "x'); DROP TABLE keys; --";
    Key key(HKEY_CURRENT_USER, (std::string("Software\\Velmora\\") + hostile).c_str());
    ASSERT_EQ(key.status, ERROR_SUCCESS);
    ASSERT_EQ(SetString(key, "\"; DELETE FROM vals; --", "harmlos"), ERROR_SUCCESS);
    EXPECT_EQ(GetString(key, "\"; DELETE FROM vals; --"), "harmlos");
    Key other(HKEY_CURRENT_USER, "Software\\Velmora\\Andere");
    ASSERT_EQ(SetString(other, "bleibt", "da"), ERROR_SUCCESS);
    EXPECT_EQ(GetString(other, "bleibt"), "da");
    // Wildcards of LIKE mean nothing either.
    EXPECT_EQ(GetString(other, "%"), "");
}

TEST_F(RegistryTest, RootsAreSeparateStoresReadableByTheUserOnly)
{
    { Key user(HKEY_CURRENT_USER, "Software\\Velmora\\Wurzel"); SetString(user, "wo", "HKCU"); }
    { Key machine(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Wurzel"); SetString(machine, "wo", "HKLM"); }
    Key user(HKEY_CURRENT_USER, "Software\\Velmora\\Wurzel", KEY_READ, false);
    Key machine(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Wurzel", KEY_READ, false);
    EXPECT_EQ(GetString(user, "wo"), "HKCU");
    EXPECT_EQ(GetString(machine, "wo"), "HKLM");
    // Each root has its own store file, whose permission bits must be exactly owner read and
    // write.
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        struct stat info {};
        ASSERT_EQ(::stat(vx::RegistryStorePath(root).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

// --- Several processes -------------------------------------------------------

[[maybe_unused]] const bool childWriter = vxtest::RegisterChildRole("registry-writer", [] {
    // Exits 0 only if it could create the key and write vomKind, which the parent then reads.
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Prozesse");
    return key.status == ERROR_SUCCESS && SetString(key, "vomKind", "geschrieben") == ERROR_SUCCESS ? 0 : 1;
});

[[maybe_unused]] const bool childReader = vxtest::RegisterChildRole("registry-reader", [] {
    // Opens in upper case without creation and expects the parent's vomElternteil, so the parent
    // must write it before starting this role.
    Key key(HKEY_CURRENT_USER, "SOFTWARE\\VELMORA\\PROZESSE", KEY_READ, false);
    return key.status == ERROR_SUCCESS && GetString(key, "VOMELTERNTEIL") == "da" ? 0 : 1;
});

[[maybe_unused]] const bool childCounter = vxtest::RegisterChildRole("registry-counter", [] {
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Parallel");
    // The pid prefix keeps two concurrent counters' names apart, so their 100 values each add up
    // instead of overwriting.
    std::string prefix = "p" + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 100; ++i) {
        if (SetString(key, (prefix + std::to_string(i)).c_str(), std::to_string(i)) != ERROR_SUCCESS)
            return 1;
    }
    return 0;
});

// Writes without end; after each write it counts the rounds done, so the
// parent knows writes went through before it kills the writer.
[[maybe_unused]] const bool childEndless = vxtest::RegisterChildRole("registry-endless", [] {
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Endlos");
    // Round i writes a 200-letter value w(i%50) into subkey k(i%7), then stores i+1 in Runden, so
    // Runden counts only rounds whose value write has returned.
    for (long i = 0;; ++i) {
        std::string name = "w" + std::to_string(i % 50);
        Key sub(key, ("k" + std::to_string(i % 7)).c_str());
        SetString(sub, name.c_str(), std::string(200, static_cast<char>('a' + i % 26)));
        SetString(key, "Runden", std::to_string(i + 1));
    }
    return 0;
});

TEST_F(RegistryProcessTest, ValuesSurviveTheProcessAndAreSeenByAnother)
{
    // RunChild waits for the writer, so the value is in the store before the parent reads it.
    ASSERT_EQ(vxtest::RunChild("registry-writer"), 0);
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Prozesse");
    EXPECT_EQ(GetString(key, "vomKind"), "geschrieben");

    ASSERT_EQ(SetString(key, "vomElternteil", "da"), ERROR_SUCCESS);
    EXPECT_EQ(vxtest::RunChild("registry-reader"), 0);
}

TEST_F(RegistryProcessTest, ConcurrentWritersLoseNothing)
{
    // Both counters start before either is waited on, so their writes can overlap.
    pid_t first = vxtest::StartChild("registry-counter");
    pid_t second = vxtest::StartChild("registry-counter");
    EXPECT_EQ(vxtest::WaitChild(first), 0);
    EXPECT_EQ(vxtest::WaitChild(second), 0);
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Parallel", KEY_READ, false);
    DWORD values = 0;
    ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
    // 2 children × 100 distinct names = 200 values; fewer would mean a lost write.
    EXPECT_EQ(values, 200u);
}

TEST_F(RegistryProcessTest, AKilledWriterLeavesAWorkingStore)
{
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Endlos");
    ASSERT_EQ(SetString(key, "vorher", "bleibt"), ERROR_SUCCESS);
    pid_t child = vxtest::StartChild("registry-endless");
    ASSERT_GT(child, 0);
    // Killed in the middle of writing: only once the writer has reported
    // rounds done, so that there is something to look at.
    const bool wrote = WaitUntil([&] { return std::atol(GetString(key, "Runden").c_str()) >= 30; });
    ::kill(child, SIGKILL);
    // Kill and wait come before the assertion so the writer is stopped and reaped even if it never
    // reached 30 rounds.
    vxtest::WaitChild(child);
    ASSERT_TRUE(wrote) << "the writer reported no writes";

    EXPECT_EQ(GetString(key, "vorher"), "bleibt");
    // Every value written is whole: 200 equal letters.
    int checked = 0;
    char name[16];
    for (DWORD k = 0; RegEnumKeyA(key, k, name, sizeof name) == ERROR_SUCCESS; ++k) {
        Key sub(key, name, KEY_READ, false);
        char valueName[16];
        BYTE data[512];
        for (DWORD v = 0;; ++v) {
            DWORD nameSize = sizeof valueName;
            DWORD dataSize = sizeof data;
            LSTATUS status = RegEnumValueA(sub, v, valueName, &nameSize, nullptr, nullptr, data, &dataSize);
            if (status == ERROR_NO_MORE_ITEMS)
                break;
            ASSERT_EQ(status, ERROR_SUCCESS);
            // 200 letters plus the NUL SetString adds; any other size means a half-written value.
            ASSERT_EQ(dataSize, 201u);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 200), std::string(200, static_cast<char>(data[0])));
            ++checked;
        }
    }
    // Rounds 0 to 29 write 30 distinct pairs of subkey and name, so at least 30 values exist once
    // Runden reached 30.
    EXPECT_GE(checked, 30);
    EXPECT_EQ(SetString(key, "nachher", "geht"), ERROR_SUCCESS);
}

TEST_F(RegistryProcessTest, AForkedChildUsesItsOwnConnection)
{
    Key key(HKEY_CURRENT_USER, "Software\\Velmora\\Gabel");
    ASSERT_EQ(SetString(key, "vorher", "1"), ERROR_SUCCESS);
    // The child inherits the open Key handle from the parent.
    pid_t child = ::fork();
    if (child == 0)
        _exit(SetString(key, "imKind", "2") == ERROR_SUCCESS && GetString(key, "vorher") == "1" ? 0 : 1);
    EXPECT_EQ(vxtest::WaitChild(child), 0);
    EXPECT_EQ(GetString(key, "imKind"), "2");
    EXPECT_EQ(SetString(key, "nachher", "3"), ERROR_SUCCESS);
}

TEST_F(RegistryProcessTest, ADamagedStoreGivesErrorCodes)
{
    {
        Key key(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Kaputt");
        ASSERT_EQ(SetString(key, "x", "1"), ERROR_SUCCESS);
    }
    // Stores held by this process are closed before the file beneath is replaced.
    vx::CloseRegistryStores();
    std::string path = vx::RegistryStorePath(HKEY_LOCAL_MACHINE);
    // The -wal and -shm companions are removed so that only the overwritten main file remains.
    for (const char* suffix : {"-wal", "-shm"})
        ::unlink((path + suffix).c_str());
    {
        std::ofstream damage(path, std::ios::binary | std::ios::trunc);
        damage << std::string(8192, '\x5A');
    }
    HKEY key = nullptr;
    LSTATUS status = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Kaputt", 0, KEY_READ, &key);
    EXPECT_EQ(status, ERROR_BADDB);
    EXPECT_EQ(key, nullptr);
    // Creation under the damaged root fails with the same code.
    EXPECT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\Neu", &key), ERROR_BADDB);
    // The other root is untouched.
    Key user(HKEY_CURRENT_USER, "Software\\Velmora\\Heil");
    EXPECT_EQ(user.status, ERROR_SUCCESS);
}
}
