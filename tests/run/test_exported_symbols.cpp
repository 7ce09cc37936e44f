// The dynamic symbol table of the shared library: a host that loads it can bind to the entry LGO and to
// nothing else (no engine routine, table, template instantiation or inline object of the headers).
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

using namespace tavri_test;

namespace {

struct Dynamic_Symbol {
  std::string name;
  unsigned binding = 0, type = 0;
};

// The symbols of .dynsym that the library defines (section index not SHN_UNDEF) and that a loader
// can bind to (binding global, weak or unique). Local entries, such as the null symbol at index 0,
// bind to nothing outside the library. Imports from the C and C++ run-time libraries are undefined
// here and are left out.
std::vector<Dynamic_Symbol> Defined_Dynamic_Symbols(const std::string& image) {
  std::vector<Dynamic_Symbol> out;
  const auto at = [&](std::size_t offset, std::size_t size) {
    return offset <= image.size() && size <= image.size() - offset;
  };
  Elf64_Ehdr eh;
  if (!at(0, sizeof eh)) return out;
  std::memcpy(&eh, image.data(), sizeof eh);
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64) return out;
  const auto section = [&](std::size_t k) {
    Elf64_Shdr sh{};
    if (k < eh.e_shnum && at(eh.e_shoff + k * sizeof sh, sizeof sh))
      std::memcpy(&sh, image.data() + eh.e_shoff + k * sizeof sh, sizeof sh);
    return sh;
  };
  for (std::size_t k = 0; k < eh.e_shnum; ++k) {
    const Elf64_Shdr sym = section(k);
    if (sym.sh_type != SHT_DYNSYM || sym.sh_entsize != sizeof(Elf64_Sym) || !at(sym.sh_offset, sym.sh_size)) continue;
    const Elf64_Shdr str = section(sym.sh_link);
    if (!at(str.sh_offset, str.sh_size)) continue;
    for (std::size_t i = 0; i < sym.sh_size / sizeof(Elf64_Sym); ++i) {
      Elf64_Sym s;
      std::memcpy(&s, image.data() + sym.sh_offset + i * sizeof s, sizeof s);
      const unsigned binding = ELF64_ST_BIND(s.st_info), type = ELF64_ST_TYPE(s.st_info);
      if (s.st_shndx == SHN_UNDEF || binding == STB_LOCAL || s.st_name >= str.sh_size) continue;
      out.push_back({std::string(image.data() + str.sh_offset + s.st_name), binding, type});
    }
  }
  return out;
}

TEST(Shared_Library, Exports_LGO_And_Nothing_Else) {
  const std::string image = Read_File(TAVRI_LIBRARY);
  ASSERT_FALSE(image.empty()) << TAVRI_LIBRARY;
  const std::vector<Dynamic_Symbol> defined = Defined_Dynamic_Symbols(image);
  // The linker adds no symbol of its own here: the version script names no version, so the table
  // carries no version-definition symbol.
  std::string others;
  int lgo = 0;
  for (const Dynamic_Symbol& s : defined) {
    if (s.name == "LGO") {
      ++lgo;
      EXPECT_EQ(s.binding, static_cast<unsigned>(STB_GLOBAL));
      EXPECT_EQ(s.type, static_cast<unsigned>(STT_FUNC));
    } else {
      others += "  " + s.name + "\n";
    }
  }
  EXPECT_EQ(lgo, 1) << "the entry LGO is not defined in " << TAVRI_LIBRARY;
  EXPECT_EQ(defined.size(), 1u) << "defined symbols other than LGO:\n" << others;
}

}  // namespace
