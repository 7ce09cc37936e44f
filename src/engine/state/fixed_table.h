// Fixed-capacity, 1-based (or any-based) tables for the engine's shared state.
//
// Every shared table of the engine has a capacity fixed at compile time and is indexed from the
// bounds stated in its declaration (node 1 is the pile head, phantom nodes are stated in the bounds).
// The index check is on in every build: an index outside the bounds never touches memory outside
// the table; it is reported once as an internal fault (status 999, which ends the run) and the
// access is redirected to a scratch element.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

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

template <typename T>
T& Table_Scratch_Element() {
  static T scratch{};
  std::destroy_at(&scratch);  // in place: no temporary of a large record on the stack
  std::construct_at(&scratch);
  return scratch;
}

template <typename T, long First, long Last>
class Fixed_Table {
  static_assert(Last >= First, "empty table");

 public:
  static constexpr long first_index = First;
  static constexpr long last_index = Last;
  static constexpr std::size_t capacity = static_cast<std::size_t>(Last - First + 1);

  [[nodiscard]] static constexpr bool In_Bounds(long i) { return i >= First && i <= Last; }

  T& operator[](long i) {
    if (!In_Bounds(i)) [[unlikely]] {
      Report_Table_Index_Fault(i, First, Last);
      return Table_Scratch_Element<T>();
    }
    return v_[static_cast<std::size_t>(i - First)];
  }
  const T& operator[](long i) const { return const_cast<Fixed_Table&>(*this)[i]; }

  // Contiguous view of elements i1..i2 (inclusive) for kernels; clipped to the bounds.
  std::span<T> Span(long i1, long i2) {
    i1 = std::max(i1, First);
    i2 = std::min(i2, Last);
    if (i2 < i1) return {};
    return std::span<T>(v_.data() + (i1 - First), static_cast<std::size_t>(i2 - i1 + 1));
  }
  std::span<const T> Span(long i1, long i2) const { return const_cast<Fixed_Table&>(*this).Span(i1, i2); }

  void Fill(const T& value) { v_.fill(value); }
  void Fill(long i1, long i2, const T& value) {
    for (T& e : Span(i1, i2)) e = value;
  }

  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }

 private:
  std::array<T, capacity> v_{};
};

// Two-dimensional table, row-major over the first index: (i, j).
template <typename T, long F1, long L1, long F2, long L2>
class Fixed_Table2 {
 public:
  static constexpr std::size_t n1 = static_cast<std::size_t>(L1 - F1 + 1);
  static constexpr std::size_t n2 = static_cast<std::size_t>(L2 - F2 + 1);

  [[nodiscard]] static constexpr bool In_Bounds(long i, long j) { return i >= F1 && i <= L1 && j >= F2 && j <= L2; }

  T& operator()(long i, long j) {
    if (!In_Bounds(i, j)) [[unlikely]] {
      Report_Table_Index_Fault(i < F1 || i > L1 ? i : j, i < F1 || i > L1 ? F1 : F2, i < F1 || i > L1 ? L1 : L2);
      return Table_Scratch_Element<T>();
    }
    return v_[static_cast<std::size_t>(i - F1) * n2 + static_cast<std::size_t>(j - F2)];
  }
  const T& operator()(long i, long j) const { return const_cast<Fixed_Table2&>(*this)(i, j); }

  void Fill(const T& value) { v_.fill(value); }

 private:
  std::array<T, n1 * n2> v_{};
};

// Three-dimensional table: (i, j, k).
template <typename T, long F1, long L1, long F2, long L2, long F3, long L3>
class Fixed_Table3 {
 public:
  static constexpr std::size_t n1 = static_cast<std::size_t>(L1 - F1 + 1);
  static constexpr std::size_t n2 = static_cast<std::size_t>(L2 - F2 + 1);
  static constexpr std::size_t n3 = static_cast<std::size_t>(L3 - F3 + 1);

  [[nodiscard]] static constexpr bool In_Bounds(long i, long j, long k) {
    return i >= F1 && i <= L1 && j >= F2 && j <= L2 && k >= F3 && k <= L3;
  }

  T& operator()(long i, long j, long k) {
    if (!In_Bounds(i, j, k)) [[unlikely]] {
      Report_Table_Index_Fault(i, F1, L1);
      return Table_Scratch_Element<T>();
    }
    return v_[(static_cast<std::size_t>(i - F1) * n2 + static_cast<std::size_t>(j - F2)) * n3 +
              static_cast<std::size_t>(k - F3)];
  }
  const T& operator()(long i, long j, long k) const { return const_cast<Fixed_Table3&>(*this)(i, j, k); }

  void Fill(const T& value) { v_.fill(value); }

 private:
  std::array<T, n1 * n2 * n3> v_{};
};

// Fixed-length blank-padded text field, compared with trailing blanks ignored.
template <std::size_t N>
struct Fixed_Text {
  std::array<char, N> c{};
  Fixed_Text() { c.fill(' '); }
  Fixed_Text(std::string_view s) { Assign(s); }
  void Assign(std::string_view s) {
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
