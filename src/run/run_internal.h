// The routines the files of the run call among themselves: the run sequence, the load-case loop, the
// p-y iteration of one case and the reports of a failed case.
#pragma once

#include <cstdint>
#include <string>

#include "engine/solver.h"
#include "engine/state/shared_table.h"

namespace tavri {

// Wall-clock seconds of the run-time lines (the replacement's when tests set one).
[[nodiscard]] double fn_Wall_Clock_Seconds();

// Wall-clock time at the end of the section phase (the start of the call until that phase ends).
inline double Section_Phase_End_Time = 0.0;

// A status line of the end of the run or of a failed case: an empty line, the text and an empty line,
// first to the message file, then to the report (once to standard error before the files are open).
void Write_End_Line(const std::string& text);
// The status line of an input error (status 100-199) or a runtime error (200-299):
// "The analysis ended due to input error No. n."; nothing for any other status.
void Write_Error_End_Line(int32_t status);

// The phases of a run between the opening of the run files and the end of the run.
void Run_Sequence();
// The phases after the input data are read: from the unit labels to the special analyses.
void Run_Phases_After_Input();

// Values the run sequence keeps for the load-case loop.
struct Run_Sequence_State_Type : No_Copy {
  // The pile length as read, restored at the start of every case: the length study shortens the pile.
  double PileLengthAsRead = 0.0;
};
TAVRI_SHARED_TABLE(Run_Sequence_State_Type, Run_Sequence_State);

// Runs every load case (every LRFD combination) of the run, 1..i_NumCasesToRun, and counts the cases
// analysed and converged in Run_Status. Returns with a positive ErrorStatus when an error ended the run.
void Run_Load_Case_Loop();

// How the p-y iteration of one case ended.
enum class Case_Outcome { Converged, Failed, Run_Ended };

// The p-y iteration of the current case, from the first EI update to convergence or failure. The
// pile-head condition, the nodes and the starting soil moduli are set. On return `iteration` holds
// the number of the last iteration (IterationsLimit + 1 after the iteration limit).
Case_Outcome Iterate_Load_Case(int32_t& iteration, int32_t& ei_damping_counter);

// Header of a load case in the output report file.
void Write_Load_Case_Header(int32_t i_LoadCase);

// Reports of a case that failed (report and runtime message file).
void Report_Deflection_Limit_Error();                 // Runtime Error 9, status 209
void Report_Not_A_Number_Error(int32_t iteration);    // Runtime Error 28, status 228
// Runtime Error 28 (status 228) of a settled solution that holds a value that is not a finite number.
void Report_Non_Finite_Solution_Error(int32_t iteration, const Non_Finite_Result& first);
void Report_Iteration_Limit_Error();                  // Runtime Error 10, no status
void Report_Thrust_Beyond_Buckling_Error();           // Runtime Error 37, status 237

// Replaces the finite-difference pass of the iteration (tests drive the iteration with scripted
// deflections); nullptr restores Solve_FD_Deflections.
using FD_Pass_Function = void (*)(int32_t& iteration);
void Set_FD_Pass_For_Test(FD_Pass_Function pass);

}  // namespace tavri
