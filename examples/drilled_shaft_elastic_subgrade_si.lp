0.9 m drilled shaft, 25 m long, uncracked elastic section in an elastic subgrade (SI units)
TITLE
Drilled shaft 900 mm diameter, E = 25 GPa, elastic section
Elastic subgrade k = 20000 kN/m3 from the ground surface at the shaft head to 30 m
Five load cases, one for each pile-head condition
Case 1 free head, 2 fixed head, 3 rotational restraint, 4 and 5 prescribed head deflection
No axial load
OPTIONS
Units SI
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
2.5
ConvergenceTolerance
2.54E-7
PrintPYCurves NO
PrintSummaryOnly NO
1
END OPTIONS
SECTIONS
1
1
11
25
2
25000000
900
900
636172.51235
636172.51235
32206233437.8
32206233437.8
SOIL LAYERS
1
16 0.0 30.0
10.0 20000.0
10.0 20000.0
LOADING
5
1 1 200.0 0.0 0.0 1 1
2 2 200.0 0.0 0.0 1 1
3 3 200.0 500000.0 0.0 1 1
4 4 0.01 0.0 0.0 1 1
5 5 0.01 0.0 0.0 1 1
END
