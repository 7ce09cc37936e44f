// The run entry: interface check, start-of-call state, job file, run files, the run sequence and the
// end of the run with its status lines, run-time lines and return code.
#include "run/run.h"

#include <cstdio>
#include <string>

#include "engine/output.h"
#include "engine/state/job_texts.h"
#include "engine/state/run_status.h"
#include "engine/state/shared_table.h"
#include "engine/status.h"
#include "report/report.h"
#include "run/run_files.h"
#include "run/run_internal.h"

namespace tavri {

namespace {

struct Run_Times {
  double T0 = 0.0;  // start of the call
};

void Set_Call_Texts(int32_t decimal_selector) {
  Job_Texts.DecimalSymbol.Assign(decimal_selector == 2 ? "COMMA" : "POINT");
  Job_Texts.VersionText.Assign("2019-11.008");
}

// Seconds with 3 decimals, always with a decimal point, stripped of blanks.
std::string Seconds_Text(double seconds) {
  std::string t = fn_Format_Fixed(seconds, 15, 3, '.');
  std::size_t first = t.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : t.substr(first);
}

// How the load cases of a run without an error leave the run to end: every case to run converged, or
// every case analysed converged (some were switched off); no case analysed; or a case without a
// solution. (How the iteration of one case ended is a Case_Outcome.)
enum class Run_Outcome { Normal, No_Analysis, No_Solution };
Run_Outcome fn_Run_Outcome(const Run_Status_Type& rs) {
  if (rs.i_NumCasesConverged == rs.i_NumCasesToRun) return Run_Outcome::Normal;
  if (rs.i_NumCasesAnalysed == 0) return Run_Outcome::No_Analysis;
  if (rs.i_NumCasesAnalysed == rs.i_NumCasesConverged) return Run_Outcome::Normal;
  return Run_Outcome::No_Solution;
}

int32_t End_Run(const Run_Times& times) {
  Run_Status_Type& rs = Run_Status;
  // The files are flushed before the end lines, so that a run whose files could not be written ends
  // with that error and says so in its end lines.
  Check_Run_File_Writes();
  // A run that would end normally must not leave a value that is not a finite number in the report
  // or the plot file: it ends with the runtime error that names the first one instead.
  const Run_Outcome outcome = fn_Run_Outcome(rs);
  if (rs.ErrorStatus == 0 && outcome == Run_Outcome::Normal && fn_Non_Finite_Output_Found())
    Raise_Non_Finite_Output_Error();
  // E1
  Write_Error_End_Line(rs.ErrorStatus);
  // E2
  int32_t code = 0;
  if (Warning_Register.i_NumWarningsRaised > 0) {
    Write_Message_Lines({"", "", "The analysis ended with one or more warning messages. See the output report file "
                                 "for more details.", "", ""},
                        Message_Destination::Messages_Only);
    Write_Warning_Summary();
    if (Warning_Register.i_NumWarningsRaised == 1) {
      for (long n = 1; n <= Warning_Register_Capacity; ++n)
        if (Warning_Register.WarningOccurrences[n] > 0) code = -static_cast<int32_t>(n);
    } else if (Warning_Register.i_NumWarningsRaised > 1) {
      code = -300;
    }
  }
  // E3
  if (rs.ErrorStatus == 0) {
    switch (outcome) {
      case Run_Outcome::Normal: Write_End_Line("The analysis ended normally. "); break;
      case Run_Outcome::No_Analysis:
        Write_End_Line("No analysis was performed. ");
        code = -502;
        break;
      case Run_Outcome::No_Solution:
        Write_End_Line("The analysis ended with one or more load cases with no solution. ");
        code = -500;
        break;
    }
  }
  // E4, E5 (only into an open message file)
  if (Runtime_Message_File.f) {
      Sink_Write_Line(Runtime_Message_File,
                    "Runtime in moment-curvature computations = " + Seconds_Text(Section_Phase_End_Time - times.T0) +
                      " seconds");
    Sink_Write_Line(Runtime_Message_File, "Total runtime for analysis               = " +
                                            Seconds_Text(fn_Wall_Clock_Seconds() - times.T0) + " seconds");
  }
  // E6, E7 (a close that loses the last lines ends the run with the write failure)
  Close_Run_Files();
  if (rs.ErrorStatus > 0) return rs.ErrorStatus;
  return code;
}

}  // namespace

void Write_End_Line(const std::string& text) {
  for (Output_Sink* sink : {&Runtime_Message_File, &Output_Report_File}) {
    // Before the run files are open both go to standard error: write the line once there.
    if (sink == &Output_Report_File && !Output_Report_File.f && !Runtime_Message_File.f) continue;
    Sink_End_Line_If_Open_Row(*sink);
    Sink_Write_Line(*sink, "");
    Sink_Write_Line(*sink, text);
    Sink_Write_Line(*sink, "");
  }
}

void Write_Error_End_Line(int32_t status) {
  if (status >= 100 && status <= 199)
    Write_End_Line("The analysis ended due to input error No. " + fn_Int_Text(status - 100) + ".");
  else if (status >= 200 && status <= 299)
    Write_End_Line("The analysis ended due to runtime error No. " + fn_Int_Text(status - 200) + ".");
}

int32_t Run_LGO(int32_t interface_version, int32_t decimal_selector, int32_t /*third_value*/) {
  Run_Times times;
  times.T0 = fn_Wall_Clock_Seconds();
  Set_Call_Texts(decimal_selector);
  if (interface_version != LGO_Interface_Version) return 99;

  // Every call starts from the state of a freshly loaded library.
  Close_Run_Files();
  Reset_All_Shared_Tables();
  Set_Call_Texts(decimal_selector);
  Section_Phase_End_Time = times.T0;

  try {
    Read_Job_File();
    if (!fn_Run_Stopped()) Open_Run_Files();
    if (!fn_Run_Stopped()) Run_Sequence();
  } catch (...) {
    // Nothing may escape the C entry: any exception ends the run as an internal fault.
    Write_Message_Lines({"", "", "**** Runtime Error No. 999 ****", "",
                         "An unexpected internal failure stopped the analysis.",
                         "Problem:  The engine met a condition it cannot handle.",
                         "Solution:  Report this input to the developers."});
    Run_Status.ErrorStatus = 999;
  }
  return End_Run(times);
}

}  // namespace tavri
