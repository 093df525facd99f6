# Tests of the results windows.
