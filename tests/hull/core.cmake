# Tests of the hull calculation.
