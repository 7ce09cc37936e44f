// Large tables build their elements when first reached: after a rebuild in place every element reads
// fresh again (zero, or the defaults of a record) wherever the run before wrote, through every access
// path (index, span, fill), and the index check still catches every index outside the bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/state/run_status.h"
#include "engine/state/shared_table.h"

using namespace tavri;

namespace {

struct Record_With_Defaults {
  double Value = 7.5;
  int32_t Count = 0;
  Fixed_Text<6> Name{"fresh"};
  Fixed_Table<double, 1, 1000> Points;  // large: built lazily inside a lazily built record
};

struct Large_Tables_Type : No_Copy {
  int32_t i_Count = 3;
  Fixed_Table<double, 1, 5000> Line;
  Fixed_Table2<double, 1, 505, 1, 100, Table_Order::Column_Major> By_Node_And_Case;
  Fixed_Table2<double, 1, 40, 1, 150> By_Row;
  Fixed_Table3<double, 1, 20, 1, 100, 1, 150> By_Section;
  Fixed_Table<Record_With_Defaults, 1, 4> Records;
};
constinit Large_Tables_Type Large_Tables;

void Scribble() {
  auto& t = Large_Tables;
  t.i_Count = 99;
  for (long i = 1; i <= 5000; i += 7) t.Line[i] = -1.0 * i;
  t.Line[5000] = 1.0;
  for (long c = 1; c <= 100; c += 3)
    for (long n = 1; n <= 505; n += 5) t.By_Node_And_Case(n, c) = n * 1000.0 + c;
  t.By_Row(40, 150) = 1.0;
  t.By_Row(3, 2) = 1.0;
  t.By_Section(20, 100, 150) = 1.0;
  t.By_Section(2, 3, 4) = 1.0;
  t.Records[3].Value = -1.0;
  t.Records[3].Count = 12;
  t.Records[3].Name.Assign("stale");
  t.Records[3].Points[1000] = 3.0;
}

double Sum_Of_Magnitudes() {
  auto& t = Large_Tables;
  double s = 0.0;
  for (long i = 1; i <= 5000; ++i) s += std::fabs(t.Line[i]);
  for (long c = 1; c <= 100; ++c)
    for (long n = 1; n <= 505; ++n) s += std::fabs(t.By_Node_And_Case(n, c));
  for (long r = 1; r <= 40; ++r)
    for (long p = 1; p <= 150; ++p) s += std::fabs(t.By_Row(r, p));
  for (long a = 1; a <= 20; ++a)
    for (long b = 1; b <= 100; ++b)
      for (long c = 1; c <= 150; ++c) s += std::fabs(t.By_Section(a, b, c));
  return s;
}

TEST(Fixed_Table, Rebuild_Makes_Every_Element_Fresh_Again) {
  Scribble();
  Rebuild_In_Place(Large_Tables);
  auto& t = Large_Tables;
  EXPECT_EQ(t.i_Count, 3);
  EXPECT_EQ(Sum_Of_Magnitudes(), 0.0);
  for (long r = 1; r <= 4; ++r) {
    EXPECT_EQ(t.Records[r].Value, 7.5);
    EXPECT_EQ(t.Records[r].Count, 0);
    EXPECT_EQ(t.Records[r].Name.View(), "fresh ");
    EXPECT_EQ(t.Records[r].Points[1000], 0.0);
  }
  // A span reaches elements never indexed in this run: they are fresh as well.
  Scribble();
  Rebuild_In_Place(Large_Tables);
  for (double x : t.Line.Span(1, 5000)) ASSERT_EQ(x, 0.0);
  for (double x : t.By_Row.Row_Span(40, 1, 150)) ASSERT_EQ(x, 0.0);
  for (double x : t.By_Section.Span(20, 100, 1, 150)) ASSERT_EQ(x, 0.0);
}

TEST(Fixed_Table, Every_Index_Of_A_Large_Table_Is_Its_Own_Element) {
  Rebuild_In_Place(Large_Tables);
  auto& t = Large_Tables;
  for (long c = 1; c <= 100; ++c)
    for (long n = 1; n <= 505; ++n) t.By_Node_And_Case(n, c) = n * 1000.0 + c;
  for (long a = 1; a <= 20; ++a)
    for (long b = 1; b <= 100; ++b)
      for (long c = 1; c <= 150; ++c) t.By_Section(a, b, c) = a * 1e6 + b * 1e3 + c;
  for (long c = 1; c <= 100; ++c)
    for (long n = 1; n <= 505; ++n) ASSERT_EQ(t.By_Node_And_Case(n, c), n * 1000.0 + c);
  for (long a = 1; a <= 20; ++a)
    for (long b = 1; b <= 100; ++b)
      for (long c = 1; c <= 150; ++c) ASSERT_EQ(t.By_Section(a, b, c), a * 1e6 + b * 1e3 + c);
  // Spans: clipped to the bounds of the last index, empty outside the others.
  const auto s = t.By_Section.Span(2, 3, 0, 151);
  ASSERT_EQ(s.size(), 150u);
  for (long c = 1; c <= 150; ++c) ASSERT_EQ(s[static_cast<std::size_t>(c - 1)], 2e6 + 3e3 + c);
  EXPECT_EQ(t.By_Section.Span(2, 3, 5, 7).front(), 2e6 + 3e3 + 5);
  EXPECT_TRUE(t.By_Section.Span(21, 1, 1, 150).empty());
  EXPECT_TRUE(t.By_Section.Span(1, 101, 1, 150).empty());
  EXPECT_TRUE(t.By_Section.Span(1, 1, 7, 5).empty());
  Rebuild_In_Place(Large_Tables);
}

TEST(Fixed_Table, Fill_Of_A_Large_Table) {
  struct Fill_Case {
    double value;
    long from, to;  // 0, 0: the whole table
  };
  const Fill_Case cases[] = {{0.0, 0, 0}, {-0.0, 0, 0}, {2.5, 0, 0}, {0.0, 10, 20}, {4.0, 4990, 6000}};
  auto& t = Large_Tables;
  for (const Fill_Case& c : cases) {
    Rebuild_In_Place(Large_Tables);
    Scribble();
    if (c.from == 0) t.Line.Fill(c.value);
    else t.Line.Fill(c.from, c.to, c.value);
    for (long i = 1; i <= 5000; ++i) {
      const bool filled = c.from == 0 || (i >= c.from && i <= c.to);
      const double expected = filled ? c.value : (i == 5000 ? 1.0 : (i - 1) % 7 == 0 ? -1.0 * i : 0.0);
      ASSERT_EQ(t.Line[i], expected) << "value " << c.value << " index " << i;
      ASSERT_EQ(std::signbit(t.Line[i]), std::signbit(expected)) << "index " << i;
    }
  }
  t.By_Node_And_Case.Fill(0.0);
  t.By_Section.Fill(0.0);
  EXPECT_EQ(t.By_Node_And_Case(505, 100), 0.0);
  EXPECT_EQ(t.By_Section(20, 100, 150), 0.0);
  Rebuild_In_Place(Large_Tables);
}

// A reader of what was written takes the built elements of a row and builds none: a row never reached
// gives nothing, a written element is in the view, and reading the view twice gives the same view.
TEST(Fixed_Table, Built_Row_Span_Reads_Only_What_Was_Written) {
  auto& t = Large_Tables;
  Rebuild_In_Place(Large_Tables);
  EXPECT_TRUE(t.By_Row.Built_Row_Span(3, 1, 150).empty());
  t.By_Row(3, 2) = 4.0;
  t.By_Row(3, 3) = -1.0;
  const auto written = t.By_Row.Built_Row_Span(3, 1, 150);
  ASSERT_GE(written.size(), 3u);
  ASSERT_LT(written.size(), 150u);  // the rest of the row stays unbuilt
  EXPECT_EQ(written[0], 0.0);       // built with its neighbour: a fresh zero
  EXPECT_EQ(written[1], 4.0);
  EXPECT_EQ(written[2], -1.0);
  EXPECT_EQ(t.By_Row.Built_Row_Span(3, 1, 150).size(), written.size());
  // Clipped to the bounds asked for and to the row; another row, or one outside the table, is empty.
  EXPECT_EQ(t.By_Row.Built_Row_Span(3, 2, 3).size(), 2u);
  EXPECT_EQ(t.By_Row.Built_Row_Span(3, -5, 2).size(), 2u);
  EXPECT_TRUE(t.By_Row.Built_Row_Span(3, 150, 150).empty());
  EXPECT_TRUE(t.By_Row.Built_Row_Span(4, 1, 150).empty());
  EXPECT_TRUE(t.By_Row.Built_Row_Span(0, 1, 150).empty());
  EXPECT_TRUE(t.By_Row.Built_Row_Span(41, 1, 150).empty());
  // A row reached to its end is whole.
  t.By_Row(40, 150) = 1.0;
  EXPECT_EQ(t.By_Row.Built_Row_Span(40, 1, 150).size(), 150u);
  // A small table holds every element from the start: its rows are whole.
  Fixed_Table2<double, 1, 4, 1, 5> small;
  EXPECT_EQ(small.Built_Row_Span(2, 1, 5).size(), 5u);
  Rebuild_In_Place(Large_Tables);
}

TEST(Fixed_Table, Index_Outside_A_Large_Table_Is_Caught) {
  auto& t = Large_Tables;
  Rebuild_In_Place(Large_Tables);
  struct Bad_Index {
    long i, j, k;
  };
  const Bad_Index cases[] = {{0, 1, 1}, {21, 1, 1}, {1, 0, 1}, {1, 101, 1}, {1, 1, 0}, {1, 1, 151}, {1, 2, -149}};
  Run_Status.b_Table_Fault_Reported = true;  // no message in this test
  for (const Bad_Index& c : cases) {
    Run_Status.ErrorStatus = 0;
    t.By_Section(c.i, c.j, c.k) = 5.0;
    EXPECT_EQ(Run_Status.ErrorStatus, 999) << c.i << " " << c.j << " " << c.k;
    const long node = c.i == 21 ? 506 : c.i;
    Run_Status.ErrorStatus = 0;
    t.By_Node_And_Case(node, c.j) = 1.0;
    const bool inside = node >= 1 && node <= 505 && c.j >= 1 && c.j <= 100;
    EXPECT_EQ(Run_Status.ErrorStatus, inside ? 0 : 999) << node << " " << c.j;
  }
  Run_Status.ErrorStatus = 0;
  t.Line[5001] = 5.0;
  EXPECT_EQ(Run_Status.ErrorStatus, 999);
  // Nothing was written outside the bounds: only (1, 1) and (1, 2) of the by-node table were inside.
  EXPECT_EQ(Sum_Of_Magnitudes(), 2.0);
  Rebuild_In_Place(Run_Status);
  Rebuild_In_Place(Large_Tables);
}

}  // namespace
