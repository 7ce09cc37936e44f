Minimal input data file: header line, no blocks
END
