// Fixed-capacity, 1-based (or any-based) tables for the engine's shared state.
//
// Every shared table of the engine has a capacity fixed at compile time and is indexed from the
// bounds stated in its declaration (node 1 is the pile head, phantom nodes are stated in the bounds).
// The index check is on in every build: an index outside the bounds never touches memory outside
// the table; it is reported once as an internal fault (status 999, which ends the run) and the
// access is redirected to a scratch element.
//
// Storage. A table of up to Plain_Table_Bytes holds all its elements from its construction on. A
// larger one is built lazily: its constructor sets only a count of ready elements per slab (a row,
// or the leading index of a 3-D table), and an element is given its fresh value (zero for numbers
// and flags, the default of a record) when it is first reached through the table. So a large table
// costs nothing at load (it is constant-initialised to zero bytes), rebuilding it in place costs a
// few counters, and a run touches and clears only the elements it uses: every element reached in a
// run was made fresh in that run, however the run before left the memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>

namespace tavri {

// Tables that must never be copied (the big ones especially): reset them in place.
struct No_Copy {
  No_Copy() = default;
  No_Copy(const No_Copy&) = delete;
  No_Copy& operator=(const No_Copy&) = delete;
};

// Records an index outside a table's bounds. Defined with the status word: it stores status 999
// and writes one framed message per run.
void Report_Table_Index_Fault(long index, long first, long last);

// Records up to this size are value-initialised (zeroed, then their member defaults); larger ones
// are built by their constructors alone, so every member of such a record carries a default.
inline constexpr std::size_t Value_Init_Record_Bytes = 16 * 1024;

// Gives the object at p its fresh value.
template <typename T>
void Construct_Fresh(T* p) {
  if constexpr (sizeof(T) <= Value_Init_Record_Bytes) std::construct_at(p);
  else ::new (static_cast<void*>(p)) T;
}

template <typename T>
T& Table_Scratch_Element() {
  static T scratch{};
  std::destroy_at(&scratch);  // in place: no temporary of a large record on the stack
  Construct_Fresh(&scratch);
  return scratch;
}

// Tables larger than this keep their elements unbuilt until first reached.
inline constexpr std::size_t Plain_Table_Bytes = 4096;

// Storage of Slabs x Slab_Size elements, slab by slab. The plain form holds every element fresh.
template <typename T, std::size_t Slabs, std::size_t Slab_Size,
          bool Lazy = (Slabs * Slab_Size * sizeof(T) > Plain_Table_Bytes)>
class Table_Storage {
 public:
  constexpr Table_Storage() noexcept = default;
  [[nodiscard]] constexpr bool Ready(std::size_t, std::size_t) const { return true; }
  constexpr void Make_Ready(std::size_t, std::size_t) {}
  constexpr void Forget_All() { v_.fill(T{}); }
  constexpr T* Slab(std::size_t s) { return v_.data() + s * Slab_Size; }
  [[nodiscard]] constexpr std::size_t Built(std::size_t) const { return Slab_Size; }

 private:
  std::array<T, Slabs * Slab_Size> v_{};
};

// The lazy form: elements 0..used_[s]-1 of slab s are fresh, the rest are unbuilt bytes.
template <typename T, std::size_t Slabs, std::size_t Slab_Size>
class Table_Storage<T, Slabs, Slab_Size, true> {
  static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_copyable_v<T>,
                "a large table holds plain values only");
  static_assert(Slab_Size <= UINT32_MAX);

 public:
  constexpr Table_Storage() noexcept {}
  [[nodiscard]] bool Ready(std::size_t s, std::size_t k) const { return k < used_[s]; }

  // Builds elements used_[s]..end-1 of slab s (and a few beyond, up to a small chunk).
  void Make_Ready(std::size_t s, std::size_t end) {
    std::uint32_t& used = used_[s];
    if (end <= used) return;
    constexpr std::size_t chunk = sizeof(T) >= 256 ? 1 : 256 / sizeof(T);
    end = std::min(Slab_Size, (end + chunk - 1) / chunk * chunk);
    T* slab = Slab(s);
    if constexpr (std::is_trivially_default_constructible_v<T>) {
      std::memset(static_cast<void*>(slab + used), 0, (end - used) * sizeof(T));
    } else {
      for (std::size_t k = used; k < end; ++k) Construct_Fresh(slab + k);
    }
    used = static_cast<std::uint32_t>(end);
  }

  // Every element becomes unbuilt again: the next reach gives it its fresh value.
  void Forget_All() { used_.fill(0); }

  // Count of leading elements of slab s that are built.
  [[nodiscard]] std::size_t Built(std::size_t s) const { return used_[s]; }

  T* Slab(std::size_t s) { return v_ + s * Slab_Size; }

 private:
  std::array<std::uint32_t, Slabs> used_{};
  union {
    unsigned char raw_ = 0;  // the active member until elements are built: nothing else is written
    T v_[Slabs * Slab_Size];
  };
};

// True when `value` has the same bytes as a fresh element (a fill with it may just forget).
template <typename T>
[[nodiscard]] bool Is_Fresh_Value(const T& value) {
  if constexpr (std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>) {
    static constexpr unsigned char zeros[sizeof(T)] = {};
    return std::memcmp(static_cast<const void*>(&value), zeros, sizeof(T)) == 0;
  } else {
    return false;
  }
}

template <typename T, long First, long Last>
class Fixed_Table {
  static_assert(Last >= First, "empty table");

 public:
  static constexpr long first_index = First;
  static constexpr long last_index = Last;
  static constexpr std::size_t capacity = static_cast<std::size_t>(Last - First + 1);

  constexpr Fixed_Table() noexcept = default;

  [[nodiscard]] static constexpr bool In_Bounds(long i) { return i >= First && i <= Last; }

  constexpr T& operator[](long i) {
    const auto k = static_cast<std::size_t>(i - First);
    if (k < capacity && s_.Ready(0, k)) [[likely]] return s_.Slab(0)[k];
    return Slow(i);
  }
  constexpr const T& operator[](long i) const { return const_cast<Fixed_Table&>(*this)[i]; }

  // Contiguous view of elements i1..i2 (inclusive) for kernels; clipped to the bounds.
  std::span<T> Span(long i1, long i2) {
    i1 = std::max(i1, First);
    i2 = std::min(i2, Last);
    if (i2 < i1) return {};
    s_.Make_Ready(0, static_cast<std::size_t>(i2 - First + 1));
    return std::span<T>(s_.Slab(0) + (i1 - First), static_cast<std::size_t>(i2 - i1 + 1));
  }
  std::span<const T> Span(long i1, long i2) const { return const_cast<Fixed_Table&>(*this).Span(i1, i2); }

  constexpr void Fill(const T& value) {
    if (!std::is_constant_evaluated() && Is_Fresh_Value(value)) {
      s_.Forget_All();
      return;
    }
    s_.Make_Ready(0, capacity);
    std::fill_n(s_.Slab(0), capacity, value);
  }
  void Fill(long i1, long i2, const T& value) {
    for (T& e : Span(i1, i2)) e = value;
  }

 private:
  constexpr T& Slow(long i) {
    if (!In_Bounds(i)) [[unlikely]] {
      Report_Table_Index_Fault(i, First, Last);
      return Table_Scratch_Element<T>();
    }
    const auto k = static_cast<std::size_t>(i - First);
    s_.Make_Ready(0, k + 1);
    return s_.Slab(0)[k];
  }

  Table_Storage<T, 1, capacity> s_;
};

// Storage order of a two-dimensional table: by rows of the first index (row major) or by columns of
// the second. A table that is filled and read column by column (node by load case) is stored by
// columns, so that one column is one contiguous run of memory.
enum class Table_Order { Row_Major, Column_Major };

// Two-dimensional table: (i, j).
template <typename T, long F1, long L1, long F2, long L2, Table_Order Order = Table_Order::Row_Major>
class Fixed_Table2 {
 public:
  static constexpr std::size_t n1 = static_cast<std::size_t>(L1 - F1 + 1);
  static constexpr std::size_t n2 = static_cast<std::size_t>(L2 - F2 + 1);
  static constexpr bool by_rows = Order == Table_Order::Row_Major;
  static constexpr std::size_t slabs = by_rows ? n1 : n2;
  static constexpr std::size_t slab_size = by_rows ? n2 : n1;

  constexpr Fixed_Table2() noexcept = default;

  [[nodiscard]] static constexpr bool In_Bounds(long i, long j) { return i >= F1 && i <= L1 && j >= F2 && j <= L2; }

  T& operator()(long i, long j) {
    const auto a = static_cast<std::size_t>(i - F1);
    const auto b = static_cast<std::size_t>(j - F2);
    const std::size_t s = by_rows ? a : b;
    const std::size_t k = by_rows ? b : a;
    if (a < n1 && b < n2 && s_.Ready(s, k)) [[likely]] return s_.Slab(s)[k];
    return Slow(i, j);
  }
  const T& operator()(long i, long j) const { return const_cast<Fixed_Table2&>(*this)(i, j); }

  // Contiguous view of row i, elements j1..j2 (inclusive), of a table stored by rows; clipped.
  std::span<T> Row_Span(long i, long j1, long j2) {
    static_assert(by_rows, "rows are contiguous only in a table stored by rows");
    j1 = std::max(j1, F2);
    j2 = std::min(j2, L2);
    if (i < F1 || i > L1 || j2 < j1) return {};
    const auto s = static_cast<std::size_t>(i - F1);
    s_.Make_Ready(s, static_cast<std::size_t>(j2 - F2 + 1));
    return std::span<T>(s_.Slab(s) + (j1 - F2), static_cast<std::size_t>(j2 - j1 + 1));
  }
  std::span<const T> Row_Span(long i, long j1, long j2) const {
    return const_cast<Fixed_Table2&>(*this).Row_Span(i, j1, j2);
  }

  // The elements of row i among j1..j2 that this run has reached, without building any: the view ends
  // before the first unbuilt element (every element past it is unbuilt as well, and reads as a fresh
  // value). A reader that needs only what was written leaves the rest of the row and its pages untouched.
  std::span<const T> Built_Row_Span(long i, long j1, long j2) const {
    static_assert(by_rows, "rows are contiguous only in a table stored by rows");
    j1 = std::max(j1, F2);
    if (i < F1 || i > L1) return {};
    const auto s = static_cast<std::size_t>(i - F1);
    j2 = std::min(j2, F2 - 1 + static_cast<long>(s_.Built(s)));
    if (j2 < j1) return {};
    const T* row = const_cast<Fixed_Table2&>(*this).s_.Slab(s);
    return std::span<const T>(row + (j1 - F2), static_cast<std::size_t>(j2 - j1 + 1));
  }

  void Fill(const T& value) {
    if (Is_Fresh_Value(value)) {
      s_.Forget_All();
      return;
    }
    for (std::size_t s = 0; s < slabs; ++s) {
      s_.Make_Ready(s, slab_size);
      std::fill_n(s_.Slab(s), slab_size, value);
    }
  }

 private:
  T& Slow(long i, long j) {
    if (!In_Bounds(i, j)) [[unlikely]] {
      Report_Table_Index_Fault(i < F1 || i > L1 ? i : j, i < F1 || i > L1 ? F1 : F2, i < F1 || i > L1 ? L1 : L2);
      return Table_Scratch_Element<T>();
    }
    const auto a = static_cast<std::size_t>(i - F1);
    const auto b = static_cast<std::size_t>(j - F2);
    const std::size_t s = by_rows ? a : b;
    const std::size_t k = by_rows ? b : a;
    s_.Make_Ready(s, k + 1);
    return s_.Slab(s)[k];
  }

  Table_Storage<T, slabs, slab_size> s_;
};

// Three-dimensional table: (i, j, k), stored by the first index.
template <typename T, long F1, long L1, long F2, long L2, long F3, long L3>
class Fixed_Table3 {
 public:
  static constexpr std::size_t n1 = static_cast<std::size_t>(L1 - F1 + 1);
  static constexpr std::size_t n2 = static_cast<std::size_t>(L2 - F2 + 1);
  static constexpr std::size_t n3 = static_cast<std::size_t>(L3 - F3 + 1);

  constexpr Fixed_Table3() noexcept = default;

  [[nodiscard]] static constexpr bool In_Bounds(long i, long j, long k) {
    return i >= F1 && i <= L1 && j >= F2 && j <= L2 && k >= F3 && k <= L3;
  }

  T& operator()(long i, long j, long k) {
    const auto a = static_cast<std::size_t>(i - F1);
    const auto b = static_cast<std::size_t>(j - F2);
    const auto c = static_cast<std::size_t>(k - F3);
    const std::size_t at = b * n3 + c;
    if (a < n1 && b < n2 && c < n3 && s_.Ready(a, at)) [[likely]] return s_.Slab(a)[at];
    return Slow(i, j, k);
  }
  const T& operator()(long i, long j, long k) const { return const_cast<Fixed_Table3&>(*this)(i, j, k); }

  // Contiguous view of elements (i, j, k1..k2) for kernels; clipped to the bounds of k, empty when i or
  // j is outside its bounds.
  std::span<T> Span(long i, long j, long k1, long k2) {
    k1 = std::max(k1, F3);
    k2 = std::min(k2, L3);
    if (i < F1 || i > L1 || j < F2 || j > L2 || k2 < k1) return {};
    const auto a = static_cast<std::size_t>(i - F1);
    const std::size_t row = static_cast<std::size_t>(j - F2) * n3;
    s_.Make_Ready(a, row + static_cast<std::size_t>(k2 - F3 + 1));
    return std::span<T>(s_.Slab(a) + row + (k1 - F3), static_cast<std::size_t>(k2 - k1 + 1));
  }
  std::span<const T> Span(long i, long j, long k1, long k2) const {
    return const_cast<Fixed_Table3&>(*this).Span(i, j, k1, k2);
  }

  void Fill(const T& value) {
    if (Is_Fresh_Value(value)) {
      s_.Forget_All();
      return;
    }
    for (std::size_t s = 0; s < n1; ++s) {
      s_.Make_Ready(s, n2 * n3);
      std::fill_n(s_.Slab(s), n2 * n3, value);
    }
  }

 private:
  T& Slow(long i, long j, long k) {
    if (!In_Bounds(i, j, k)) [[unlikely]] {
      Report_Table_Index_Fault(i, F1, L1);
      return Table_Scratch_Element<T>();
    }
    const auto a = static_cast<std::size_t>(i - F1);
    const std::size_t at = static_cast<std::size_t>(j - F2) * n3 + static_cast<std::size_t>(k - F3);
    s_.Make_Ready(a, at + 1);
    return s_.Slab(a)[at];
  }

  Table_Storage<T, n1, n2 * n3> s_;
};

// Fixed-length blank-padded text field, compared with trailing blanks ignored.
template <std::size_t N>
struct Fixed_Text {
  std::array<char, N> c{};
  constexpr Fixed_Text() { c.fill(' '); }
  constexpr Fixed_Text(std::string_view s) { Assign(s); }
  constexpr void Assign(std::string_view s) {
    c.fill(' ');
    std::copy_n(s.begin(), std::min(s.size(), N), c.begin());
  }
  // Full field, trailing blanks included.
  [[nodiscard]] std::string_view View() const { return {c.data(), N}; }
  // Field without trailing blanks.
  [[nodiscard]] std::string_view Trimmed() const {
    std::size_t n = N;
    while (n > 0 && (c[n - 1] == ' ' || c[n - 1] == '\0')) --n;
    return {c.data(), n};
  }
  [[nodiscard]] bool Is_Blank() const { return Trimmed().empty(); }
  [[nodiscard]] bool Equals(std::string_view s) const {
    std::string_view t = Trimmed();
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return t == s;
  }
};

}  // namespace tavri
