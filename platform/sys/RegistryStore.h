#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vx
{
// One registry root in an SQLite database. Keys form a tree of rows (the
// root key is row 1); names are stored as written and compared in their
// upper-case form. Every call returns a Win32 result code; every statement
// binds its names as parameters. Not thread-safe: the registry serialises.
class RegistryStore
{
public:
    static constexpr std::int64_t RootKey = 1;

    struct Value
    {
        std::string name;
        std::uint32_t type = 0;
        std::string data;
    };

    struct KeyInfo
    {
        std::uint32_t subKeys = 0;
        std::uint32_t maxSubKeyLength = 0;
        std::uint32_t values = 0;
        std::uint32_t maxValueNameLength = 0;
        std::uint32_t maxValueLength = 0;
        std::int64_t written = 0;   // unix seconds of the last change
    };

    explicit RegistryStore(std::string path);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    const std::string& Path() const { return m_path; }
    void Close();

    long Open(std::int64_t parent, const std::vector<std::string>& path, std::int64_t& key);
    long Create(std::int64_t parent, const std::vector<std::string>& path, std::int64_t& key, bool& created);
    long GetValue(std::int64_t key, const std::string& name, Value& value);
    long SetValue(std::int64_t key, const std::string& name, std::uint32_t type, const std::string& data);
    long DeleteValue(std::int64_t key, const std::string& name);
    long DeleteKey(std::int64_t parent, const std::vector<std::string>& path);
    long EnumKey(std::int64_t key, std::uint32_t index, std::string& name, std::int64_t& written);
    long EnumValue(std::int64_t key, std::uint32_t index, Value& value);
    long QueryInfo(std::int64_t key, KeyInfo& info);

private:
    class Statement;
    class Transaction;

    long Connect();
    long Fail(int sqliteCode);
    long KeyExists(std::int64_t key);
    long FindChild(std::int64_t parent, const std::string& name, std::int64_t& child);
    long Touch(std::int64_t key);
    // The row of a query of (name, type, data) that was stepped to `step`; no
    // row gives `missingCode` when the key itself exists.
    long ReadValueRow(Statement& statement, int step, std::int64_t key, Value& value, long missingCode);

    std::string m_path;
    sqlite3* m_database = nullptr;
    bool m_broken = false;
    int m_process = 0;       // the process that opened the connection   // a call failed in a way that asks for a new connection
};
}
