/*
 * Keeps one registry root in an SQLite file. Keys form a tree through the parent column of the
 * keys table, with the row of id 1 and parent 0 as the root, and values hang off key ids in vals.
 * Every public call starts with Connect, which opens the file on first use, again in a forked
 * child, after Close, or after Fail has marked the connection broken. Writes run inside a
 * Transaction, so a failure part-way rolls back; Statement wraps each query and Fail turns SQLite
 * codes into Windows error codes. Names are stored both as given and as FoldCase makes them, and
 * lookups and uniqueness go by the folded form.
 */
#include "platform/sys/RegistryStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"

namespace vx
{
namespace
{
// The tables are made inside one write transaction: taken at once, a second
// process making the same new store waits for the first instead of failing
// on a lock upgrade.
constexpr const char* kSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS keys("
    "  id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name BLOB NOT NULL, folded BLOB NOT NULL,"
    "  written INTEGER NOT NULL DEFAULT 0, UNIQUE(parent, folded));"
    "CREATE TABLE IF NOT EXISTS vals("
    "  id INTEGER PRIMARY KEY, key INTEGER NOT NULL, name BLOB NOT NULL, folded BLOB NOT NULL,"
    "  type INTEGER NOT NULL, data BLOB NOT NULL, UNIQUE(key, folded));"
    "INSERT OR IGNORE INTO keys(id, parent, name, folded) VALUES(1, 0, x'', x'');"
    "COMMIT;";

// Seconds since the Unix epoch, stored in the written column.
std::int64_t Now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}
}

// A prepared statement with its parameters bound by position (from 1).
class RegistryStore::Statement
{
public:
    // A preparation failure is kept in m_result rather than reported here; Run returns it.
    Statement(sqlite3* database, const char* sql)
    {
        m_result = sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::int64_t number) { sqlite3_bind_int64(m_statement, index, number); }
    void Bind(int index, const std::string& bytes)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so temporaries such as FoldCase(name) may
        // be passed to Run.
        sqlite3_bind_blob(m_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(m_statement); }
    // Binds the arguments to the parameters in order and steps once: the
    // result of the step, or the error of the preparation.
    template <class... Arguments>
    int Run(const Arguments&... arguments)
    {
        // On a failed preparation nothing is bound or stepped.
        if (m_result != SQLITE_OK)
            return m_result;
        int index = 0;
        (Bind(++index, arguments), ...);
        return Step();
    }
    std::int64_t Integer(int column) { return sqlite3_column_int64(m_statement, column); }
    std::string Bytes(int column)
    {
        const void* data = sqlite3_column_blob(m_statement, column);
        int size = sqlite3_column_bytes(m_statement, column);
        // SQLite gives a null pointer for an empty blob, so zero-length names and data read back
        // as empty strings.
        return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
};

// BEGIN IMMEDIATE takes the write lock at once, so two processes that both
// create keys wait for each other instead of failing half-way.
class RegistryStore::Transaction
{
public:
    explicit Transaction(sqlite3* database) : m_database(database)
    {
        // Begun reports the result of BEGIN; callers check it before doing any work.
        m_result = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~Transaction()
    {
        // Rolls back only a transaction that began and was not committed, so every early return
        // from a write leaves the store as it was.
        if (m_result == SQLITE_OK && !m_done)
            sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    int Begun() const { return m_result; }
    int Commit()
    {
        // Set before COMMIT so the destructor never issues a second ROLLBACK; a failed COMMIT is
        // rolled back here instead.
        m_done = true;
        int result = sqlite3_exec(m_database, "COMMIT", nullptr, nullptr, nullptr);
        if (result != SQLITE_OK)
            sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    }

private:
    sqlite3* m_database;
    int m_result = SQLITE_OK;
    bool m_done = false;
};

RegistryStore::RegistryStore(std::string path) : m_path(std::move(path))
{
}

RegistryStore::~RegistryStore()
{
    Close();
}

void RegistryStore::Close()
{
    // In a forked child the connection is forgotten but not closed, as Connect does.
    if (m_database && m_process == ::getpid())
        sqlite3_close_v2(m_database);
    m_database = nullptr;
}

long RegistryStore::Fail(int sqliteCode)
{
    // Only the low byte, the primary code, is looked at. Example: extended code 517 masks to 5,
    // SQLITE_BUSY, and yields ERROR_BUSY.
    switch (sqliteCode & 0xFF) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return ERROR_SUCCESS;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR:
        // A damaged or foreign file: reconnect next time, so a repaired store is found again.
        m_broken = true;
        return ERROR_BADDB;
    // These codes leave the connection in place.
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ERROR_ACCESS_DENIED;
    case SQLITE_CANTOPEN:
        m_broken = true;
        return ERROR_CANTOPEN;
    case SQLITE_FULL:
        return ERROR_DISK_FULL;
    case SQLITE_NOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ERROR_BUSY;
    case SQLITE_TOOBIG:
        return ERROR_INVALID_PARAMETER;
    default:
        // Any other code, including I/O errors, also forces a reconnect on the next call.
        m_broken = true;
        return ERROR_REGISTRY_IO_FAILED;
    }
}

long RegistryStore::Connect()
{
    // A connection must not cross a fork: the child leaves the parent's alone
    // (closing it could disturb the parent's journal) and opens its own.
    if (m_database && m_process != ::getpid())
        m_database = nullptr;
    // Statements of the failed call are gone by now; the connection can go too.
    if (m_broken)
        Close();
    // Cleared before opening, so a fresh connection starts unmarked.
    m_broken = false;
    if (m_database)
        return ERROR_SUCCESS;
    std::size_t slash = m_path.rfind('/');
    // Only the last directory level is made; an existing directory or a failure is ignored here,
    // and the open below reports any problem.
    if (slash != std::string::npos && slash > 0)
        ::mkdir(m_path.substr(0, slash).c_str(), 0700);
    // The file exists with owner-only rights before SQLite touches it; its
    // journal files take the same rights.
    int descriptor = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Permission failures map to ERROR_ACCESS_DENIED and anything else to ERROR_CANTOPEN. On
    // success the descriptor only serves to set the rights, which also tightens a file that
    // existed with wider ones.
    if (descriptor < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? ERROR_ACCESS_DENIED : ERROR_CANTOPEN;
    ::fchmod(descriptor, 0600);
    ::close(descriptor);

    // Recorded before opening so Close and Connect can tell this process's connection from one
    // inherited through fork.
    m_process = ::getpid();
    int result = sqlite3_open_v2(m_path.c_str(), &m_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result == SQLITE_OK) {
        // Ordinary lock waits last up to 10 seconds; with synchronous=FULL a committed write is on
        // the disk before the call returns.
        sqlite3_busy_timeout(m_database, 10000);
        result = sqlite3_exec(m_database, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    // Two processes opening a new store at once can meet while one switches
    // it to write-ahead logging; SQLite then answers busy without waiting, so
    // the setup is tried again for a while before it counts as failed.
    for (int attempt = 0; result == SQLITE_OK; ++attempt) {
        result = sqlite3_exec(m_database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK)
            result = sqlite3_exec(m_database, kSchema, nullptr, nullptr, nullptr);
        if (result == SQLITE_OK)
            break;
        // A schema script that failed after its BEGIN leaves a transaction open; it is rolled back
        // so the next try can begin again.
        if (!sqlite3_get_autocommit(m_database))
            sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
        const int primary = result & 0xFF;
        // At most 201 tries with 200 pauses of 10 ms, about two seconds, before a busy setup
        // counts as failed; other errors stop at once.
        if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || attempt >= 200)
            break;
        ::usleep(10000);
        result = SQLITE_OK;
    }
    if (result != SQLITE_OK) {
        // Fail may mark the store broken, but the connection closes now, so the flag is cleared to
        // avoid a second close.
        long error = Fail(result);
        Close();
        m_broken = false;
        return error;
    }
    return ERROR_SUCCESS;
}

// Returns ERROR_KEY_DELETED when the id has no row, which is how a handle to a key deleted
// elsewhere fails.
long RegistryStore::KeyExists(std::int64_t key)
{
    Statement statement(m_database, "SELECT 1 FROM keys WHERE id = ?");
    int step = statement.Run(key);
    if (step == SQLITE_ROW)
        return ERROR_SUCCESS;
    return step == SQLITE_DONE ? ERROR_KEY_DELETED : Fail(step);
}

// Matches on the folded name, so "Software" finds a key created as "SOFTWARE". A missing child
// gives ERROR_FILE_NOT_FOUND, which OpenOrCreate takes as the cue to create.
long RegistryStore::FindChild(std::int64_t parent, const std::string& name, std::int64_t& child)
{
    Statement statement(m_database, "SELECT id FROM keys WHERE parent = ? AND folded = ?");
    int step = statement.Run(parent, FoldCase(name));
    if (step == SQLITE_ROW) {
        child = statement.Integer(0);
        return ERROR_SUCCESS;
    }
    return step == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : Fail(step);
}

// Sets the time that enumeration and QueryInfo report as the key's last write.
long RegistryStore::Touch(std::int64_t key)
{
    Statement statement(m_database, "UPDATE keys SET written = ? WHERE id = ?");
    int step = statement.Run(Now(), key);
    return step == SQLITE_DONE ? ERROR_SUCCESS : Fail(step);
}

long RegistryStore::Open(std::int64_t parent, const std::vector<std::string>& path, std::int64_t& key)
{
    if (long error = Connect())
        return error;
    // Even an empty path checks that the parent row still exists, so a stale handle fails with
    // ERROR_KEY_DELETED. The lookup is read-only and runs without a transaction.
    if (long error = KeyExists(parent))
        return error;
    std::int64_t current = parent;
    for (const auto& name : path) {
        // current is both input and output; its old value is bound before it is overwritten.
        if (long error = FindChild(current, name, current))
            return error;
    }
    key = current;
    return ERROR_SUCCESS;
}

long RegistryStore::Create(std::int64_t parent, const std::vector<std::string>& path, std::int64_t& key,
                           bool& created)
{
    if (long error = Connect())
        return error;
    // Begun before the existence check, so the write lock stops another process from deleting the
    // parent between the check and the inserts.
    Transaction transaction(m_database);
    if (transaction.Begun() != SQLITE_OK)
        return Fail(transaction.Begun());
    if (long error = KeyExists(parent))
        return error;
    created = false;
    std::int64_t current = parent;
    for (const auto& name : path) {
        std::int64_t child = 0;
        long error = FindChild(current, name, child);
        if (error == ERROR_FILE_NOT_FOUND) {
            Statement insert(m_database, "INSERT INTO keys(parent, name, folded, written) VALUES(?, ?, ?, ?)");
            int step = insert.Run(current, name, FoldCase(name), Now());
            if (step != SQLITE_DONE)
                return Fail(step);
            // Inserting a key leaves its parent's written time unchanged.
            child = sqlite3_last_insert_rowid(m_database);
            created = true;
        } else if (error != ERROR_SUCCESS) {
            return error;
        }
        current = child;
    }
    // Any return before this point rolls back every insert, so a path is created whole or not at
    // all.
    if (int result = transaction.Commit(); result != SQLITE_OK)
        return Fail(result);
    key = current;
    return ERROR_SUCCESS;
}

// Shared by lookup and enumeration: when there is no row, it tells a deleted key (the KeyExists
// error) from a missing value (missingCode).
long RegistryStore::ReadValueRow(Statement& statement, int step, std::int64_t key, Value& value, long missingCode)
{
    if (step == SQLITE_ROW) {
        value.name = statement.Bytes(0);
        value.type = static_cast<std::uint32_t>(statement.Integer(1));
        value.data = statement.Bytes(2);
        return ERROR_SUCCESS;
    }
    if (step != SQLITE_DONE)
        return Fail(step);
    long exists = KeyExists(key);
    return exists == ERROR_SUCCESS ? missingCode : exists;
}

long RegistryStore::GetValue(std::int64_t key, const std::string& name, Value& value)
{
    if (long error = Connect())
        return error;
    Statement statement(m_database, "SELECT name, type, data FROM vals WHERE key = ? AND folded = ?");
    return ReadValueRow(statement, statement.Run(key, FoldCase(name)), key, value, ERROR_FILE_NOT_FOUND);
}

long RegistryStore::SetValue(std::int64_t key, const std::string& name, std::uint32_t type, const std::string& data)
{
    if (long error = Connect())
        return error;
    Transaction transaction(m_database);
    if (transaction.Begun() != SQLITE_OK)
        return Fail(transaction.Begun());
    if (long error = KeyExists(key))
        return error;
    // The first spelling of a value name stays; so does its place in the order.
    Statement upsert(m_database,
                     "INSERT INTO vals(key, name, folded, type, data) VALUES(?, ?, ?, ?, ?) "
                     "ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
    // On a conflict only type and data change; the row keeps its id and first spelling, so its
    // place in enumeration stays.
    int step = upsert.Run(key, name, FoldCase(name), static_cast<std::int64_t>(type), data);
    if (step != SQLITE_DONE)
        return Fail(step);
    // Inside the transaction, so the value and the key's written time commit together.
    if (long error = Touch(key))
        return error;
    if (int result = transaction.Commit(); result != SQLITE_OK)
        return Fail(result);
    return ERROR_SUCCESS;
}

long RegistryStore::DeleteValue(std::int64_t key, const std::string& name)
{
    if (long error = Connect())
        return error;
    Transaction transaction(m_database);
    if (transaction.Begun() != SQLITE_OK)
        return Fail(transaction.Begun());
    if (long error = KeyExists(key))
        return error;
    Statement remove(m_database, "DELETE FROM vals WHERE key = ? AND folded = ?");
    int step = remove.Run(key, FoldCase(name));
    if (step != SQLITE_DONE)
        return Fail(step);
    // No row matched, so nothing changed; the destructor rolls back the empty transaction and
    // written is left alone.
    if (sqlite3_changes(m_database) == 0)
        return ERROR_FILE_NOT_FOUND;
    if (long error = Touch(key))
        return error;
    if (int result = transaction.Commit(); result != SQLITE_OK)
        return Fail(result);
    return ERROR_SUCCESS;
}

long RegistryStore::DeleteKey(std::int64_t parent, const std::vector<std::string>& path)
{
    if (long error = Connect())
        return error;
    Transaction transaction(m_database);
    if (transaction.Begun() != SQLITE_OK)
        return Fail(transaction.Begun());
    if (long error = KeyExists(parent))
        return error;
    std::int64_t key = parent;
    for (const auto& name : path) {
        if (long error = FindChild(key, name, key))
            return error;
    }
    // The root is never deleted; this case arises when path is empty and parent is the root.
    if (key == RootKey)
        return ERROR_ACCESS_DENIED;

    // Only childless keys are deleted; a single subkey is enough to refuse.
    Statement children(m_database, "SELECT 1 FROM keys WHERE parent = ? LIMIT 1");
    int step = children.Run(key);
    if (step == SQLITE_ROW)
        return ERROR_ACCESS_DENIED;
    if (step != SQLITE_DONE)
        return Fail(step);

    // Values first, then the key row, in one transaction, so no value is left on a key id that no
    // longer exists.
    for (const char* sql : {"DELETE FROM vals WHERE key = ?", "DELETE FROM keys WHERE id = ?"}) {
        Statement remove(m_database, sql);
        step = remove.Run(key);
        if (step != SQLITE_DONE)
            return Fail(step);
    }
    if (int result = transaction.Commit(); result != SQLITE_OK)
        return Fail(result);
    return ERROR_SUCCESS;
}

long RegistryStore::EnumKey(std::int64_t key, std::uint32_t index, std::string& name, std::int64_t& written)
{
    if (long error = Connect())
        return error;
    // folded is unique under a parent, so the order is fixed by name. Example: index 2 on a key
    // with two subkeys finds no row and gives ERROR_NO_MORE_ITEMS.
    Statement statement(m_database, "SELECT name, written FROM keys WHERE parent = ? ORDER BY folded, id LIMIT 1 OFFSET ?");
    int step = statement.Run(key, static_cast<std::int64_t>(index));
    if (step == SQLITE_ROW) {
        name = statement.Bytes(0);
        written = statement.Integer(1);
        return ERROR_SUCCESS;
    }
    if (step != SQLITE_DONE)
        return Fail(step);
    long exists = KeyExists(key);
    return exists == ERROR_SUCCESS ? ERROR_NO_MORE_ITEMS : exists;
}

long RegistryStore::EnumValue(std::int64_t key, std::uint32_t index, Value& value)
{
    if (long error = Connect())
        return error;
    // Ordering by id gives the order values were first written, because SetValue's upsert keeps
    // ids.
    Statement statement(m_database, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY id LIMIT 1 OFFSET ?");
    return ReadValueRow(statement, statement.Run(key, static_cast<std::int64_t>(index)), key, value,
                        ERROR_NO_MORE_ITEMS);
}

long RegistryStore::QueryInfo(std::int64_t key, KeyInfo& info)
{
    if (long error = Connect())
        return error;
    if (long error = KeyExists(key))
        return error;
    // Reset first, so a failure below leaves zeros.
    info = KeyInfo{};
    // length() on these BLOB columns counts bytes; the aggregates always give one row, even for a
    // key with no subkeys or values.
    Statement keys(m_database, "SELECT count(*), coalesce(max(length(name)), 0) FROM keys WHERE parent = ?");
    Statement values(m_database,
                     "SELECT count(*), coalesce(max(length(name)), 0), coalesce(max(length(data)), 0) "
                     "FROM vals WHERE key = ?");
    Statement written(m_database, "SELECT written FROM keys WHERE id = ?");
    for (Statement* statement : {&keys, &values, &written}) {
        int step = statement->Run(key);
        if (step != SQLITE_ROW)
            return Fail(step == SQLITE_DONE ? SQLITE_CORRUPT : step);
    }
    info.subKeys = static_cast<std::uint32_t>(keys.Integer(0));
    info.maxSubKeyLength = static_cast<std::uint32_t>(keys.Integer(1));
    info.values = static_cast<std::uint32_t>(values.Integer(0));
    info.maxValueNameLength = static_cast<std::uint32_t>(values.Integer(1));
    info.maxValueLength = static_cast<std::uint32_t>(values.Integer(2));
    info.written = written.Integer(0);
    return ERROR_SUCCESS;
}
}
