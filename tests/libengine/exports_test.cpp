// What the shipped shared library exports: read from the dynamic symbol table of
// the built libtessaron.so, the table the loader resolves a program's calls
// against. Every defined symbol the library makes visible is either OLD or
// belongs to the toolchain (the linker's section markers, sanitizer runtime
// hooks, instances of the C++ standard library's templates); nothing of the
// library's own code or data but OLD.
#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Symbol {
    std::string name;
    unsigned type;  // STT_FUNC, STT_OBJECT, ...
};

// The defined symbols of the file's dynamic symbol table that another module can
// bind to: global, weak or unique, of default or protected visibility.
std::vector<Symbol> ExportedSymbols(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> file(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(file.data(), static_cast<std::streamsize>(file.size()));
    const auto fits = [&](std::size_t offset, std::size_t size) {
        return offset <= file.size() && size <= file.size() - offset;
    };
    ElfW(Ehdr) header;
    if (!fits(0, sizeof header) || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0) {
        error = "not an ELF file: " + path;
        return {};
    }
    std::memcpy(&header, file.data(), sizeof header);
    if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_shentsize != sizeof(ElfW(Shdr)) || !fits(header.e_shoff, header.e_shnum * sizeof(ElfW(Shdr)))) {
        error = "unexpected ELF layout: " + path;
        return {};
    }
    const auto section = [&](std::size_t i) {
        ElfW(Shdr) s;
        std::memcpy(&s, file.data() + header.e_shoff + i * sizeof s, sizeof s);
        return s;
    };
    std::vector<Symbol> symbols;
    bool found = false;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const ElfW(Shdr) table = section(i);
        if (table.sh_type != SHT_DYNSYM) continue;
        found = true;
        if (table.sh_link >= header.e_shnum || table.sh_entsize != sizeof(ElfW(Sym)) ||
            !fits(table.sh_offset, table.sh_size)) {
            error = "malformed dynamic symbol table: " + path;
            return {};
        }
        const ElfW(Shdr) strings = section(table.sh_link);
        if (!fits(strings.sh_offset, strings.sh_size)) {
            error = "malformed dynamic string table: " + path;
            return {};
        }
        const std::string_view names(file.data() + strings.sh_offset, strings.sh_size);
        for (std::size_t k = 1; k < table.sh_size / sizeof(ElfW(Sym)); ++k) {
            ElfW(Sym) sym;
            std::memcpy(&sym, file.data() + table.sh_offset + k * sizeof sym, sizeof sym);
            const unsigned bind = ELF64_ST_BIND(sym.st_info);
            const unsigned visibility = ELF64_ST_VISIBILITY(sym.st_other);
            if (sym.st_shndx == SHN_UNDEF) continue;
            if (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE) continue;
            if (visibility != STV_DEFAULT && visibility != STV_PROTECTED) continue;
            if (sym.st_name >= names.size()) {
                error = "symbol name out of the string table: " + path;
                return {};
            }
            const std::string_view rest = names.substr(sym.st_name);
            symbols.push_back({std::string(rest.substr(0, rest.find('\0'))), ELF64_ST_TYPE(sym.st_info)});
        }
    }
    if (!found) error = "no dynamic symbol table: " + path;
    return symbols;
}

// Whether the name is the toolchain's rather than the library's: a plain name with
// a leading underscore (reserved for the implementation: _init, _end, __bss_start,
// __asan_...), or a C++ name, or something made for one (vtable, typeinfo, guard
// variable, a function's local static), in std, __gnu_cxx or __cxxabiv1.
bool ToolchainSymbol(std::string_view name) {
    if (!name.starts_with("_Z")) return name.starts_with('_');
    name.remove_prefix(2);
    for (std::string_view special : {"TV", "TT", "TI", "TS", "TH", "TW", "GV", "GR"}) {
        if (name.starts_with(special)) {
            name.remove_prefix(2);
            break;
        }
    }
    if (name.starts_with('Z')) name.remove_prefix(1);  // a local entity: judged by its function
    if (name.starts_with('N')) {
        name.remove_prefix(1);
        while (!name.empty() && std::string_view("rVKRO").find(name.front()) != std::string_view::npos)
            name.remove_prefix(1);
    }
    for (std::string_view space : {"St", "Sa", "Sb", "Ss", "Si", "So", "Sd", "9__gnu_cxx", "10__cxxabiv1"}) {
        if (name.starts_with(space)) return true;
    }
    return false;
}

TEST(LibraryExports, TellsTheLibrarysOwnSymbolsFromTheToolchains) {
    const struct {
        const char* name;
        bool toolchain;
    } cases[] = {
        {"OLD", false},
        {"TessaronSetTimeOfDayForTests", false},
        {"_ZN8tessaron9TimeOfDayEv", false},                  // tessaron::TimeOfDay()
        {"_ZNK8tessaron4word3getEv", false},                  // a const member function
        {"_ZZN8tessaron6SearchEvE5cache", false},             // a local static of tessaron::Search()
        {"_ZGVZN8tessaron6SearchEvE5cache", false},           // its guard variable
        {"_ZTVN8tessaron5ErrorE", false},                     // vtable for tessaron::Error
        {"_Z5Helperi", false},                                // Helper(int), global namespace
        {"_Znwm", false},                                     // a replacement operator new
        {"_init", true},
        {"__bss_start", true},
        {"__asan_report_load8", true},
        {"_ZNSt6vectorIiSaIiEE17_M_realloc_insertIJRKiEEEvN9__gnu_cxx17__normal_iteratorIPiS1_EEDpOT_", true},
        {"_ZNKSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE4findEPKcmm", true},
        {"_ZSt4moveIRiEONSt16remove_referenceIT_E4typeEOS2_", true},
        {"_ZNSs4_Rep20_S_empty_rep_storageE", true},
        {"_ZTVSt9exception", true},
        {"_ZTSNSt6locale5facetE", true},
        {"_ZGVZNSt8ios_base4InitC1EvE4done", true},
        {"_ZN9__gnu_cxx13new_allocatorIiE8allocateEmPKv", true},
        {"_ZTVN10__cxxabiv117__class_type_infoE", true},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolchainSymbol(c.name), c.toolchain) << c.name;
}

TEST(LibraryExports, TheOnlySymbolOfTheLibrarysOwnIsTheFunctionOld) {
    std::string error;
    const std::vector<Symbol> exported = ExportedSymbols(TESSARON_LIBRARY_FILE, error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<std::string> own;
    bool oldIsFunction = false;
    for (const Symbol& s : exported) {
        if (ToolchainSymbol(s.name)) continue;
        own.push_back(s.name);
        if (s.name == "OLD") oldIsFunction = s.type == STT_FUNC;
    }
    EXPECT_EQ(own, std::vector<std::string>{"OLD"}) << TESSARON_LIBRARY_FILE;
    EXPECT_TRUE(oldIsFunction) << "OLD is not exported as a function";
}

}  // namespace
