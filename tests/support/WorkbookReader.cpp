/*
 * Reads .xlsx files with outside tools. Run spawns a child without a shell and captures its
 * combined stdout and stderr through a pipe. ReadWorkbook feeds the embedded Python script to
 * python3 and turns its tab-separated, backslash-escaped lines into WorkbookContent via Fields and
 * Unescape. ConvertWithLibreOffice runs soffice headless under a fresh profile inside the test
 * home and reads back the CSV it writes. OpenpyxlMissing and LibreOfficeMissing probe once per
 * process and cache their reason, so tests can skip before calling a reader.
 */
#include "tests/support/WorkbookReader.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/TestHome.h"

// Declared so Run can copy the parent's environment into the child's.
extern char** environ;

namespace vxtest
{
namespace
{
constexpr const char* kPython = "/usr/bin/python3";

// Prints the workbook as tab-separated lines; backslash escapes in fields.
constexpr const char* kDumpScript = R"PY(
import re, sys, openpyxl
import openpyxl.reader.excel as excel
from openpyxl.cell.text import Text
from openpyxl.xml.functions import iterparse
from openpyxl.xml.constants import SHEET_MAIN_NS
# The shared strings as stored; decoded below as the file format says
# (_xHHHH_ in one pass), which this openpyxl only does in part.
def raw_strings(xml_source):
    strings = []
    for _, node in iterparse(xml_source):
        if node.tag == '{%s}si' % SHEET_MAIN_NS:
            strings.append(Text.from_tree(node).content)
            node.clear()
    return strings
excel.read_string_table = raw_strings
def esc(v):
    s = '' if v is None else str(v)
    s = re.sub(r'_x([0-9A-Fa-f]{4})_', lambda m: chr(int(m.group(1), 16)), s)
    return s.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n').replace('\r', '\\r')
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print('SHEET\t' + esc(ws.title))
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            kind = c.data_type
            value = c.value
            if c.is_date and value is not None:
                kind = 'd'
                value = value.isoformat()
            elif isinstance(value, float) or isinstance(value, int):
                value = repr(value)
            fill = ''
            if c.fill is not None and c.fill.fill_type == 'solid':
                fill = str(c.fill.fgColor.rgb)
            print('\t'.join(['CELL', c.coordinate, kind, esc(value), esc(c.number_format),
                             '1' if c.font.b else '0', esc(c.font.sz), fill, esc(c.alignment.horizontal)]))
    for letter, dim in ws.column_dimensions.items():
        if dim.customWidth or dim.width not in (None, 13.0):
            print('WIDTH\t' + letter + '\t' + repr(dim.width))
    ps = ws.page_setup
    print('\t'.join(['PAGE', esc(ws.freeze_panes), esc(ws.print_title_rows), esc(ps.orientation),
                     '1' if ws.sheet_properties.pageSetUpPr is not None and ws.sheet_properties.pageSetUpPr.fitToPage else '',
                     esc(ps.fitToWidth), esc(ps.fitToHeight), esc(ps.scale)]))
    hf = ws.HeaderFooter
    print('HEADER\t' + esc(hf.oddHeader.left.text if hf.oddHeader.left.text else ''))
    print('FOOTER\t' + esc(hf.oddFooter.left.text or '') + '|' + esc(hf.oddFooter.right.text or ''))
    print('SELECTION\t' + esc(ws.sheet_view.selection[0].sqref if ws.sheet_view.selection else ''))
)PY";

// Reverses the escaping of esc: a backslash followed by t, n or r gives that control character,
// and any other following character, including a second backslash, is kept as is. For example,
// "a\\tb" becomes "a", a tab, then "b". A lone trailing backslash is copied unchanged.
std::string Unescape(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 >= field.size()) {
            out += field[i];
            continue;
        }
        const char c = field[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Splits on every tab and keeps empty fields, so n tabs give n+1 fields and an empty line gives
// one empty field.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The loop has no condition; it ends by returning once find reports no further tab.
    for (std::size_t tab = line.find('\t'); ; tab = line.find('\t', start)) {
        fields.push_back(Unescape(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Runs a program with an argument vector (no shell); stdout and stderr are
// collected. The exit code, or -1 when it could not run.
int Run(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment, std::string& output)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both stdout and stderr of the child go to the write end, and the child's copy of the read
    // end is closed, so a failing command's messages land in output.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e)
        environment.emplace_back(*e);
    for (const std::string& e : extraEnvironment)
        environment.push_back(e);
    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp searches PATH for argv[0], which is why ConvertWithLibreOffice can name
    // "timeout" without a directory.
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return -1;
    }
    char buffer[4096];
    // A read of 0 means end-of-file; -1 with EINTR is retried, and any other error stops reading.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            output.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1, the same as one that could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Executable(const std::string& path)
{
    return ::access(path.c_str(), X_OK) == 0;
}
}

std::string OpenpyxlMissing()
{
    // The lambda runs once per process; an empty string means python3 and openpyxl are usable.
    static const std::string reason = [] {
        if (!Executable(kPython))
            return std::string("python3 fehlt (Paket python3-openpyxl)");
        std::string output;
        if (Run({kPython, "-c", "import openpyxl"}, {}, output) != 0)
            return std::string("python3-openpyxl fehlt");
        return std::string();
    }();
    return reason;
}

bool ReadWorkbook(const std::string& path, WorkbookContent& content, std::string& error)
{
    std::string output;
    // On a nonzero exit, output already holds the script's error text, because stderr shares the
    // pipe.
    if (Run({kPython, "-c", kDumpScript, path}, {}, output) != 0) {
        error = "openpyxl kann die Datei nicht lesen: " + output;
        return false;
    }
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> f = Fields(line);
        // f[0] always exists because Fields returns at least one field.
        if (f[0] == "SHEET") {
            content.sheets.push_back(WorkbookSheet {});
            content.sheets.back().name = f.at(1);
            continue;
        }
        // Lines before the first SHEET have no sheet to belong to and are skipped.
        if (content.sheets.empty())
            continue;
        WorkbookSheet& sheet = content.sheets.back();
        // Lines with fewer fields than each kind needs are ignored; CELL needs nine: tag,
        // coordinate, kind, value, format, bold flag, size, fill and alignment.
        if (f[0] == "CELL" && f.size() >= 9) {
            // atof yields 0.0 for an empty size field.
            WorkbookCell cell {f[2], f[3], f[4], f[5] == "1", std::atof(f[6].c_str()), f[7], f[8] == "None" ? "" : f[8]};
            // A repeated coordinate replaces the earlier cell.
            sheet.cells[f[1]] = cell;
        } else if (f[0] == "WIDTH" && f.size() >= 3) {
            sheet.columnWidths[f[1]] = std::atof(f[2].c_str());
        } else if (f[0] == "PAGE" && f.size() >= 8) {
            auto none = [](const std::string& s) { return s == "None" ? std::string() : s; };
            sheet.freeze = none(f[1]);
            sheet.printTitleRows = none(f[2]);
            sheet.orientation = none(f[3]);
            // Holds "1" when fitting is on, else stays empty.
            sheet.fitToPage = f[4];
            // Page counts the file leaves out are 1.
            sheet.fitWidth = f[5].empty() ? "1" : f[5];
            sheet.fitHeight = f[6].empty() ? "1" : f[6];
            sheet.scale = none(f[7]);
        } else if (f[0] == "HEADER" && f.size() >= 2) {
            sheet.header = f[1];
        } else if (f[0] == "FOOTER" && f.size() >= 2) {
            sheet.footer = f[1];
        } else if (f[0] == "SELECTION" && f.size() >= 2) {
            sheet.selection = f[1];
        }
    }
    return true;
}

std::string LibreOfficeMissing()
{
    static const std::string reason = [] {
        // Only these two fixed paths are checked; the first executable one makes LibreOffice count
        // as usable.
        for (const char* candidate : {"/usr/bin/soffice", "/usr/bin/libreoffice"}) {
            if (Executable(candidate))
                return std::string();
        }
        return std::string("LibreOffice fehlt (Paket libreoffice-calc-nogui)");
    }();
    return reason;
}

bool ConvertWithLibreOffice(const std::string& path, std::string& csv, std::string& error)
{
    // A profile of its own (German locale) lets conversions run side by side.
    const std::string profile = MakeTempDir("lo-profile");
    // Each call gets fresh directories below the test home, so parallel conversions do not share
    // files and all of them go when the home is removed.
    const std::string outDir = MakeTempDir("lo-out");
    ::mkdir((profile + "/user").c_str(), 0700);
    // The settings file written into the profile's user directory sets both locale properties to
    // de-DE.
    std::ofstream(profile + "/user/registrymodifications.xcu")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" oor:op=\"fuse\">"
           "<value>de-DE</value></prop></item>\n"
           "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooLocale\" oor:op=\"fuse\">"
           "<value>de-DE</value></prop></item>\n"
           "</oor:items>\n";
    std::string output;
    // timeout stops soffice after 240 seconds and kills it 10 seconds later if it still runs; HOME
    // points into the profile so nothing is written to the user's real home.
    const int status = Run({"timeout", "-k", "10", "240", "soffice", "-env:UserInstallation=file://" + profile,
                            "--headless", "--norestore", "--convert-to",
                            "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir", outDir, path},
                           {"HOME=" + profile}, output);
    // The expected output name is the input's base name with its last extension replaced, e.g.
    // "/x/Liste.xlsx" gives "Liste.csv"; a name without a dot keeps all of it, because substr with
    // npos takes the whole rest.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.')) + ".csv";
    std::ifstream file(outDir + "/" + name);
    // Both a zero status and an existing output file are required; either failing reports the
    // status with the captured output.
    if (status != 0 || !file) {
        error = "LibreOffice hat nicht umgewandelt (Status " + std::to_string(status) + "): " + output;
        return false;
    }
    std::stringstream text;
    // The whole file is copied into the string through its stream buffer.
    text << file.rdbuf();
    csv = text.str();
    return true;
}
}
