24 in steel pipe pile in soft clay, static loading (US customary units)
TITLE
Steel pipe pile 24 in OD x 0.5 in wall, 70 ft long, fy = 50 ksi, E = 29000 ksi, nonlinear bending
Soft clay below water: c = 400 psf at the ground surface rising to 1000 psf at 40 ft, then to 1200 psf at 80 ft
Effective unit weight 50 pcf, epsilon-50 = 0.01; Static loading
Free-head lateral loads of 10, 30 and 60 kips at the ground surface, no axial load
p-y curves printed at 5, 10 and 20 ft
OPTIONS
Units USCS
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
140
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
4
70
0
24
0.5
50000
29000000
Do not Compute ElastoPlastic Moment Curvature
SOIL LAYERS
2
1 0.0 40.0
50.0 400.0 0.01
50.0 1000.0 0.01
1 40.0 80.0
50.0 1000.0 0.01
50.0 1200.0 0.01
LOADING
3
1 1 10000.0 0.0 0.0 1 1
2 1 30000.0 0.0 0.0 1 1
3 1 60000.0 0.0 0.0 1 1
DEPTHS OF PRINTED P-Y CURVES
3
1 5.0
2 10.0
3 20.0
END
