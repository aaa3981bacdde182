// Its presence in the checker folder says that SXF drawings (P21, SFC, P2Z, SFZ) can be checked.
