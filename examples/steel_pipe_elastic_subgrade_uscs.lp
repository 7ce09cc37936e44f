24 in steel pipe pile, 0.5 in wall, 80 ft long, in an elastic subgrade (US customary units)
TITLE
Steel pipe pile 24 in OD x 0.5 in wall, E = 29000 ksi, elastic section
Elastic subgrade k = 100 pci from the ground surface at the pile head to 90 ft
Five load cases, one for each pile-head condition
Case 1 free head, 2 fixed head, 3 rotational restraint, 4 and 5 prescribed head deflection
No axial load
OPTIONS
Units USCS
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintPYCurves NO
PrintSummaryOnly NO
1
END OPTIONS
SECTIONS
1
1
11
80
3
29000000
24
24
0.5
0.5
36.913713679680
36.913713679680
2549.3533510029
2549.3533510029
SOIL LAYERS
1
16 0.0 90.0
60.0 100.0
60.0 100.0
LOADING
5
1 1 20000.0 0.0 0.0 1 1
2 2 20000.0 0.0 0.0 1 1
3 3 20000.0 1.0E9 0.0 1 1
4 4 0.25 0.0 0.0 1 1
5 5 0.25 0.0 0.0 1 1
END
