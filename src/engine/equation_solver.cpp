// Gauss elimination of the small pile-head system (order 4 or 5), without row exchange.
//
// The head rows are built so that every system starts with a leading 1; row exchange would change
// which equation carries which boundary condition and is deliberately not done. A pivot whose
// magnitude falls below 1e-50 means the pile has no lateral restraint left (a bearing failure of the
// soil or a mechanism), which is reported as Runtime Error 11 with a dump of the system.
#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/solver.h"
#include "engine/status.h"

namespace tavri {

namespace {

constexpr double Pivot_Threshold = 1e-50;

// The framed block of Runtime Error 11 on one sink; the problem line differs between the files.
void Write_Small_Pivot_Block(Output_Sink& sink, std::string_view problem, int32_t step, double pivot,
                             const Head_System_Matrix& a, const Head_System_Vector& b,
                             const Head_System_Vector& x) {
  const char d = sink.decimal;
  Sink_End_Line_If_Open_Row(sink);
  Sink_Write_Line(sink, "");
  Sink_Write_Line(sink, "");
  Sink_Write_Line(sink, "**** Runtime Error No. 11 ****");
  Sink_Write_Line(sink, "");
  Sink_Write_Line(sink, problem);
  Sink_Write_Line(sink, "          Node number = " + fn_Int_Text(step));
  Sink_Write_Line(sink, "          Pivot value = " + fn_Format_Exponent(pivot, 12, 5, d));
  Sink_Write_Line(sink, "");
  Sink_Write_Line(sink, "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
  Sink_Write_Line(sink, "          Reduce the load on the pile and repeat the analysis.");
  Sink_Write_Line(sink, "          You may also consider increasing pile diameter or pile length.");
  for (std::string_view title : {"[A] matrix ", "{b} vector ", "{x} vector "}) {
    Sink_Write_Line(sink, "");
    Sink_Write_Line(sink, "");
    Sink_Write_Line(sink, title);
    Sink_Write_Line(sink, "");
    Sink_Write_Line(sink, "");
    for (int i = 1; i <= 5; ++i) {
      std::string line;
      if (title[0] == '[') {
        for (int j = 1; j <= 5; ++j)
          line += "A[" + fn_Int_Text(i) + "," + fn_Int_Text(j) + "] = " + fn_Format_Exponent(a(i, j), 12, 4, d) +
                  "     ";
      } else {
        const bool rhs = title[1] == 'b';
        line = std::string(rhs ? "b{" : "x{") + fn_Int_Text(i) + "} = " +
               fn_Format_Exponent(rhs ? b[i] : x[i], 12, 4, d);
      }
      Sink_Write_Line(sink, line);
    }
  }
}

}  // namespace

// Solves a(1..N,1..N) x = b(1..N) in place.
// Reads: nothing shared. Writes: a, b (eliminated), x(1..N) on success; ErrorStatus on failure.
// Raises: Runtime Error 11 ("RUN00011", 211) for a pivot below the threshold at steps 1..N-1.
void Gauss_Solver(Head_System_Matrix& a, Head_System_Vector& b, Head_System_Vector& x, int32_t order) {
  const int32_t n = order;
  for (int32_t k = 1; k <= n - 1; ++k) {
    if (std::fabs(a(k, k)) < Pivot_Threshold) {
      Write_Small_Pivot_Block(Output_Report_File,
                              "Problem:  Solution failed due to small pivot value in Gauss solver.", k, a(k, k), a, b,
                              x);
      Write_Small_Pivot_Block(Runtime_Message_File, "Problem:  Solution failed due to small pivot value.", k,
                              a(k, k), a, b, x);
      Set_Error_Status("RUN00011", 211);
      return;
    }
    for (int32_t i = k + 1; i <= n; ++i) {
      if (a(i, k) == 0.0) continue;
      const double f = a(i, k) / a(k, k);
      for (int32_t j = k + 1; j <= n; ++j) a(i, j) -= f * a(k, j);
      b[i] -= f * b[k];
    }
  }
  x[n] = b[n] / a(n, n);
  for (int32_t i = n - 1; i >= 1; --i) {
    double sum = b[i];
    for (int32_t j = i + 1; j <= n; ++j) sum -= a(i, j) * x[j];
    x[i] = sum / a(i, i);
  }
}

}  // namespace tavri
