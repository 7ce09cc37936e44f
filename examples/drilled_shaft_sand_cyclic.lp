30 in drilled shaft in sand (Reese criteria), cyclic loading (US customary units)
TITLE
Drilled shaft 30 in diameter, 50 ft long, f'c = 4 ksi, 10 #8 bars (fy = 60 ksi), 3 in cover
Medium dense sand below the water table, phi = 35 deg, effective unit weight 60 pcf, to 60 ft
Subgrade modulus k = 60 pci (submerged medium dense sand); cyclic loading
Free-head lateral loads of 20, 40 and 70 kips at the ground surface, 100 kips axial thrust
p-y curves printed at 3 and 10 ft
OPTIONS
Units USCS
UseLRFD NO
ComputeEIOnly NO
Loading CYCLIC
100
NumberPileIncrements
100
IterationsLimit
200
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintPYCurves YES
PrintSummaryOnly NO
2
END OPTIONS
SECTIONS
1
1
1
50
0
30
4000
0.75
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in circle
60000
29000000
10
1
0
1.0
0.79
3
0
Unconfined Section
Do not Compute ElastoPlastic Moment Curvature
Do not Adjust Softening of Moment Curvature
SOIL LAYERS
1
6 0.0 60.0
60.0 35.0 60.0
60.0 35.0 60.0
LOADING
3
1 1 20000.0 0.0 100000.0 1 1
2 1 40000.0 0.0 100000.0 1 1
3 1 70000.0 0.0 100000.0 1 1
DEPTHS OF PRINTED P-Y CURVES
2
1 3.0
2 10.0
END
