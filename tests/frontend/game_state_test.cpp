// The one return to the program's start that the tests and the fuzz targets share: what it puts
// back, and a check against the program's own symbols that it covers every global of its state.
#include "frontend/game_state.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "engine/weather.h"
#include "platform/program.h"
#include "windows/buddy_list.h"

namespace {

constexpr std::string_view kGuard = "guard variable for ";

// A global's name as the return names it: without the anonymous namespaces, the ABI tags, template
// arguments and parameter lists; one that only its file sees is prefixed with the file
// ("link.cpp/searchedBytes"), as two files may each have one of a name.
std::string NormalName(std::string name, std::string_view file, bool local) {
    for (std::string_view noise : {"(anonymous namespace)::", "{anonymous}::", "[abi:cxx11]"}) {
        for (std::size_t at; (at = name.find(noise)) != std::string::npos;)
            name.erase(at, noise.size());
    }
    std::string plain;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if ((c == '>' || c == ')') && depth > 0) {
            --depth;
            if (depth == 0 && c == ')' && name.compare(i + 1, 6, " const") == 0) i += 6;
        } else if (depth == 0) {
            plain += c;
        }
    }
    return local ? std::string(file) + "/" + plain : plain;
}

// The symbol's name as the source gives it. Clang names a global it split, as an atomic flag that
// it reads and writes whole, with a suffix ("_ZN2pf12_GLOBAL__N_17haltingE.0"): the global is the
// same.
std::string Demangled(std::string symbol) {
    if (symbol.rfind("_Z", 0) != 0) return symbol;
    symbol = symbol.substr(0, symbol.find('.'));
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(name.get()) : symbol;
}

// What lies in writable memory but is no state of the program: the compiler's, the sanitizers'
// and the libraries' own (exception tables, guards of local statics, Qt's type registrations), and
// the program's constants that are made at run time, which its style names kSomething.
bool NotState(const std::string& name) {
    for (std::string_view prefix :
         {"__", ".", "DW.ref.", "typeinfo", "vtable", "VTT", "Qt", "qt_", "std::"}) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    std::size_t last = name.rfind("::");
    std::string_view own = std::string_view(name).substr(last == std::string::npos ? 0 : last + 2);
    return own.size() > 1 && own[0] == 'k' && own[1] >= 'A' && own[1] <= 'Z';
}

// Every object of the library that lies where the program writes at run time (.bss and .data,
// not the read-only data nor what only relocation writes), by its normal name.
std::set<std::string> WritableObjects(const std::string& library) {
    std::set<std::string> found;
    // The listing is read by its English words, which objdump translates on other desktops.
    std::string command =
        "LC_ALL=C LANGUAGE=C " + std::string(OBJDUMP) + " -t '" + library + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return found;
    std::string file;
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        // "link.cpp.o:     file format elf64-x86-64" opens each object of the archive.
        if (std::size_t at = line.find(":     file format "); at != std::string::npos) {
            file = line.substr(0, at);
            if (file.size() > 2 && file.compare(file.size() - 2, 2, ".o") == 0)
                file.resize(file.size() - 2);
            continue;
        }
        // "VALUE FLAGS(7) SECTION<tab>SIZE NAME"
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab < 26 || line[16] != ' ') continue;
        const std::string flags = line.substr(17, 7);
        const std::string section = line.substr(25, tab - 25);
        if (flags[6] != 'O') continue;
        const bool writable = (section == ".bss" || section == ".data" ||
                               section.rfind(".bss.", 0) == 0 || section.rfind(".data.", 0) == 0) &&
                              section.rfind(".data.rel.ro", 0) != 0;
        if (!writable) continue;
        std::string rest = line.substr(tab + 1);
        std::size_t space = rest.find(' ');
        if (space == std::string::npos) continue;
        std::string name = rest.substr(space + 1);
        if (name.rfind(".hidden ", 0) == 0) name.erase(0, 8);
        name = Demangled(name);
        // A local static made at run time has a guard beside it, which stays when the compiler
        // drops the object that nothing reads: the guard stands for it.
        if (name.rfind(kGuard, 0) == 0) name.erase(0, kGuard.size());
        if (NotState(name)) continue;
        found.insert(NormalName(name, file, flags[0] == 'l'));
    }
    return found;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\n  " + name;
    return text;
}

// A global added to the program without a place in the return would carry one test's (or one fuzz
// input's) state into the next. The program's libraries are read for every object the program
// writes at run time; each must be kept, reset or left, with its reason, by name.
TEST(ProgramState, TheReturnCoversEveryWritableGlobalOfTheProgram) {
    StartingState state;
    AddProgramState(state, {[] {}, true});
    const std::vector<std::string>& named = state.Names();
    const std::set<std::string> covered(named.begin(), named.end());
    EXPECT_EQ(covered.size(), named.size()) << "a global is named twice";

    std::set<std::string> found;
    for (const char* library : {PLATFORM_LIBRARY, CORE_LIBRARY, GAME_LIBRARY}) {
        std::set<std::string> objects = WritableObjects(library);
        EXPECT_FALSE(objects.empty()) << "no objects read from " << library;
        found.merge(objects);
    }
    ASSERT_TRUE(found.count("Players")) << "the reading of the symbols is broken";

    std::vector<std::string> missing;
    std::vector<std::string> stale;
    std::set_difference(found.begin(), found.end(), covered.begin(), covered.end(),
                        std::back_inserter(missing));
    std::set_difference(covered.begin(), covered.end(), found.begin(), found.end(),
                        std::back_inserter(stale));
    EXPECT_TRUE(missing.empty())
        << "globals of the program that the return to its start does not cover; keep, reset or "
           "leave each in core/starting_state.cpp or frontend/game_state.cpp:"
        << Listed(missing);
    EXPECT_TRUE(stale.empty()) << "named in the return, but no global of the program:"
                               << Listed(stale);
}

// The fuzz targets' return once left the record tables as the last input had left them.
TEST(ProgramState, TheReturnPutsTheTablesAndFlagsBackAndRunsTheWindowsStep) {
    StartingState state;
    int windows = 0;
    AddProgramState(state, {[&windows] { ++windows; }, false});
    const Item item = Items(5);
    Items(5).Name = "Changed";
    Players(3).Name = "Ann";
    OwnIndex = 3;
    Swimming = true;
    ReceiveBuffer = "half a mess";

    state.Return();

    EXPECT_EQ(windows, 1);
    EXPECT_EQ(Items(5), item);
    EXPECT_EQ(Players(3), Player{});
    EXPECT_EQ(OwnIndex, 0);
    EXPECT_FALSE(Swimming);
    EXPECT_EQ(ReceiveBuffer, "");
}

// Once read, the saved buddy list was taken as read by every later test of the process, whose
// empty slots an addition then saved over the list on disk.
TEST(ProgramState, TheReturnForgetsThatTheBuddyListWasRead) {
    StartingState state;
    AddProgramState(state, {[] {}, true});
    LoadBuddyList();
    state.Return();
    std::ofstream(pf::ProgramFolder() / "buddy.bw", std::ios::binary) << std::string(
        "\x03\x00"
        "Ann",
        5);
    AddBuddy("Bo");
    EXPECT_EQ(Buddies(0), "Ann") << "the saved list is read before the first change";
    EXPECT_EQ(Buddies(1), "Bo");
}

}  // namespace
