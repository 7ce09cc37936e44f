// Values of the load, option and control blocks held to their physical domain when read: a rotational
// restraint cannot be negative, a stiffness series needs a displacement, the soil's side resistance
// and the tip shear and tip moment curves cannot be negative, the report prints every n-th node with n at least 1, and a convergence
// tolerance must be one an iteration can meet whatever the order of the option lines. Signed loads,
// flags and values a block does not use stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

using namespace tavri_test;

namespace {

struct Domain_Case {
  const char* name;
  const char* text;  // the input after its header line
  int32_t status;    // 0: accepted
  const char* problem;  // problem line of a refusal (empty: not checked)
};

const Domain_Case Cases[] = {
    {"type 3 head with a negative rotational stiffness",
     "LOADING\n2\n1 1 10000 -5000 0 1 1\n2 3 10000 -1e6 0 1 1\n", 161,
     "The pile-head rotational stiffness = -1e+06 in-lbs/rad of load case 2 of the LOADING block must not be "
     "negative."},
    {"type 3 head without rotational stiffness, signed loads", "LOADING\n1\n1 3 -10000 0 -50000 1 1\n", 0, ""},
    {"negative second value of a type 1 head (a moment)", "LOADING\n1\n1 1 10000 -1e6 0 1 1\n", 0, ""},
    {"buckling head condition 2 with a negative rotational stiffness",
     "OPTIONS\nComputePileBuckling YES\nEND OPTIONS\nDATA PILE BUCKLING ANALYSIS\n2\n10\n1000\n0\n0\n-1e8\n0\n"
     "100000\n",
     161,
     "The pile-head rotational stiffness = -1e+08 in-lbs/rad of the DATA PILE BUCKLING ANALYSIS block must not "
     "be negative."},
    {"buckling head condition 0 with a negative rotational stiffness it does not use",
     "OPTIONS\nComputePileBuckling YES\nEND OPTIONS\nDATA PILE BUCKLING ANALYSIS\n0\n10\n1000\n-5000\n-0.01\n-1e8\n0\n"
     "100000\n",
     0, ""},
    {"stiffness matrix with a largest displacement of 0", "FOUNDATION STIFFNESS\n2\n5\n0\n0\n0.01\n", 164,
     "The largest pile-head displacement = 0 in of the FOUNDATION STIFFNESS block must not be zero."},
    {"stiffness matrix with a largest rotation of 0", "OPTIONS\nUnits SI\nEND OPTIONS\nFOUNDATION STIFFNESS\n2\n5\n0\n0.01\n0\n",
     164, "The largest pile-head rotation = 0 radians of the FOUNDATION STIFFNESS block must not be zero."},
    {"stiffness matrix with negative maxima (the other direction)", "FOUNDATION STIFFNESS\n2\n5\n1\n-0.5\n-0.01\n", 0,
     ""},
    {"side resistance below zero", "SIDE RESISTANCE\n3\n1 0 0\n2 10 -2\n3 80 5\n", 124,
     "The unit side resistance = -2 psi of point 2 of the SIDE RESISTANCE block must not be negative."},
    {"side resistance of zero", "SIDE RESISTANCE\n2\n1 0 0\n2 80 5\n", 0, ""},
    {"tip shear curve with a negative shear", "TIP SHEAR\n2\n1 0 0\n2 1 -5000\n", 159,
     "The tip shear force = -5000 lbs of point 2 of the TIP SHEAR block must not be negative."},
    {"tip moment curve with a negative moment", "OPTIONS\nUnits SI\nEND OPTIONS\nTIP MOMENT\n2\n1 0 0\n2 0.01 -100\n",
     159, "The tip moment = -100 kN-m of point 2 of the TIP MOMENT block must not be negative."},
    {"tip curves starting at the origin", "TIP SHEAR\n2\n1 0 0\n2 1 5000\nTIP MOMENT\n2\n1 0 0\n2 0.01 1e5\n", 0,
     ""},
    {"printing increment of 0", "OPTIONS\nPrintSummaryOnly NO\n0\nEND OPTIONS\n", 188,
     "The printing increment of the OPTIONS block = 0 must be 1 or more."},
    {"printing increment below 0", "OPTIONS\nPrintSummaryOnly NO\n-3\nEND OPTIONS\n", 188, ""},
    {"printing increment of 1", "OPTIONS\nPrintSummaryOnly NO\n1\nEND OPTIONS\n", 0, ""},
};

TEST(Value_Domains, Load_Option_And_Control_Values_Are_Held_To_Their_Domain) {
  for (const Domain_Case& c : Cases) {
    SCOPED_TRACE(c.name);
    const Read_Result r = Read_Input_Text(std::string("header\n") + c.text + "END\n");
    EXPECT_EQ(r.status, c.status) << r.report;
    if (c.status == 0) continue;
    const std::string frame = "**** Input Data Error No. " + std::to_string(c.status - 100) + " ****";
    EXPECT_TRUE(Contains(r.report, frame));
    EXPECT_TRUE(Contains(r.messages, frame));
    if (*c.problem) {
      EXPECT_TRUE(Contains(Unwrapped(r.report), std::string("Problem:  ") + c.problem + "\n")) << r.report;
    }
  }
}

// A convergence tolerance given before the "Units" line meets no limit while the block is read; once
// the input has named its units, one below the floor of the unit system (zero or negative above all,
// which no iteration can meet) is refused with the error of a tolerance that is too small. The floors
// are 1e-20 in and 2.54e-22 m: an SI tolerance between them is sound and must not meet the inch floor.
TEST(Value_Domains, Tolerance_Read_Before_The_Units_Meets_The_Floor_Of_The_Units) {
  const std::string head = "header\nOPTIONS\n";
  const std::string rest = "IterationsLimit\n100\nMaxDeflectionLimit\n100\nEND OPTIONS\nEND\n";
  struct Case {
    const char* tolerance;
    const char* units;
    int32_t code;  // 0: accepted
    bool units_first = false;
  } cases[] = {{"-1", "Units USCS", 165},
               {"0", "Units SI", 167},
               {"1e-21", "Units USCS", 165},
               {"2.5e-22", "Units SI", 167},
               {"2.5e-22", "Units SI", 167, true},
               {"2.6e-22", "Units SI", 0},
               {"2.6e-22", "Units SI", 0, true},
               {"1e-21", "Units SI", 0},
               {"1e-21", "Units SI", 0, true},
               {"1e-20", "Units USCS", 0},
               {"1e-20", "Units USCS", 0, true},
               {"1e-5", "Units USCS", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tolerance) + (c.units_first ? " after " : " then ") + c.units);
    const std::string tolerance = std::string("ConvergenceTolerance\n") + c.tolerance + "\n";
    const std::string units = std::string(c.units) + "\n";
    const Run_Result r = Run_Text(head + (c.units_first ? units + tolerance : tolerance + units) + rest);
    if (c.code == 0) {
      // A sound tolerance passes the check and the run goes on to its next refusal (here the missing
      // pile sections), not to a tolerance error.
      EXPECT_FALSE(Contains(r.report, "convergence tolerance is too")) << r.report;
      for (int32_t code : {165, 166, 167, 168}) EXPECT_NE(r.code, code);
      continue;
    }
    EXPECT_EQ(r.code, c.code);
    const std::string frame = "**** Input Data Error No. " + std::to_string(c.code - 100) + " ****";
    EXPECT_TRUE(Contains(r.report, frame)) << r.report;
    EXPECT_TRUE(Contains(r.messages, frame));
    EXPECT_TRUE(Contains(r.report, "Input value for convergence tolerance is too small")) << r.report;
  }
}

}  // namespace
