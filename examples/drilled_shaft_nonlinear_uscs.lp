36 in drilled shaft, 12 #9 bars, nonlinear bending, stiff clay over sand (US customary units)
TITLE
Drilled shaft 36 in diameter, 60 ft long, f'c = 4 ksi, 12 #9 bars (fy = 60 ksi), 3 in cover
Stiff clay without free water (c = 1500 psf) to 15 ft, over medium dense sand (phi = 34 deg) to 70 ft
Free-head lateral loads of 30, 60 and 90 kips under axial thrusts of 0, 300 and 600 kips
Bending stiffness from the moment-curvature curves of the section at each thrust
Fixed-head case of 60 kips at 300 kips thrust
OPTIONS
Units USCS
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
120
IterationsLimit
200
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
1
60
0
36
4000
0.75
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in circle
60000
29000000
12
1
0
1.128
1.00
3
0
Unconfined Section
Do not Compute ElastoPlastic Moment Curvature
Do not Adjust Softening of Moment Curvature
SOIL LAYERS
2
4 0.0 15.0
60.0 1500.0 0.007
60.0 1500.0 0.007
6 15.0 70.0
57.6 34.0 0.0
57.6 34.0 0.0
LOADING
4
1 1 30000.0 0.0 0.0 1 1
2 1 60000.0 0.0 300000.0 1 1
3 1 90000.0 0.0 600000.0 1 1
4 2 60000.0 0.0 300000.0 1 1
END
