// The registry of shared tables and their start-of-call reset.
//
// A small table is rebuilt in place by its constructor. A large one (the section EI tables and the
// section records are megabytes) is restored from the image it had when it was constructed: the
// pages of that image that hold only zeros are replaced by fresh zero pages of the operating system,
// which costs nothing for pages the previous run never touched, and the few pages that hold other
// values are copied back from the saved image.
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/state/shared_table.h"

namespace tavri {

namespace {

constexpr int Max_Shared_Tables = 256;
constexpr std::size_t Image_Threshold = 256 * 1024;  // tables from this size keep a page image

struct Image_Run {
  unsigned char* at;
  std::size_t length;
  std::vector<unsigned char> image;  // empty: a run of zero pages
};

struct Table_Entry {
  Table_Reset_Function rebuild = nullptr;
  std::vector<Image_Run> runs;  // empty: rebuilt by its constructor
};

struct Table_Registry {
  std::array<Table_Entry, Max_Shared_Tables> tables{};
  int count = 0;
};

Table_Registry& Registry() {
  static Table_Registry registry;
  return registry;
}

bool Is_Zero(const unsigned char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] != 0) return false;
  return true;
}

void Add_Run(std::vector<Image_Run>& runs, unsigned char* at, std::size_t length, bool zero) {
  if (length == 0) return;
  if (!runs.empty()) {
    Image_Run& last = runs.back();
    bool last_zero = last.image.empty();
    if (last.at + last.length == at && last_zero == zero) {
      if (!zero) last.image.insert(last.image.end(), at, at + length);
      last.length += length;
      return;
    }
  }
  Image_Run run{at, length, {}};
  if (!zero) run.image.assign(at, at + length);
  runs.push_back(std::move(run));
}

// Splits the fresh table into runs of whole zero pages and runs of bytes to copy back.
std::vector<Image_Run> Page_Image_Of(unsigned char* start, std::size_t size) {
  std::vector<Image_Run> runs;
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const auto addr = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t first_page = (addr + page - 1) / page * page;
  const std::uintptr_t end = addr + size;
  const std::uintptr_t last_page = end / page * page;
  if (page == 0 || first_page >= last_page) return runs;
  Add_Run(runs, start, first_page - addr, false);
  for (std::uintptr_t p = first_page; p < last_page; p += page) {
    auto* at = reinterpret_cast<unsigned char*>(p);
    Add_Run(runs, at, page, Is_Zero(at, page));
  }
  Add_Run(runs, reinterpret_cast<unsigned char*>(last_page), end - last_page, false);
  return runs;
}

void Restore_Image(const std::vector<Image_Run>& runs) {
  for (const Image_Run& run : runs) {
    if (!run.image.empty()) {
      std::memcpy(run.at, run.image.data(), run.length);
      continue;
    }
    void* fresh = mmap(run.at, run.length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (fresh == MAP_FAILED) std::memset(run.at, 0, run.length);
  }
}

}  // namespace

bool Register_Shared_Table(void* table, std::size_t size, Table_Reset_Function rebuild) {
  Table_Registry& r = Registry();
  if (r.count >= Max_Shared_Tables) {
    std::fputs("tavri: too many shared tables for the reset registry\n", stderr);
    std::abort();
  }
  Table_Entry& e = r.tables[static_cast<std::size_t>(r.count++)];
  e.rebuild = rebuild;
  if (size >= Image_Threshold) e.runs = Page_Image_Of(static_cast<unsigned char*>(table), size);
  return true;
}

void Reset_All_Shared_Tables() {
  Table_Registry& r = Registry();
  for (int i = 0; i < r.count; ++i) {
    const Table_Entry& e = r.tables[static_cast<std::size_t>(i)];
    if (e.runs.empty()) e.rebuild();
    else Restore_Image(e.runs);
  }
}

}  // namespace tavri
