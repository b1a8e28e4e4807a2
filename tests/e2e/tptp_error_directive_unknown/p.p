zelmarn(frobnicate).
