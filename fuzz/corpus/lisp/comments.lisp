(a ; comment to end
 b)
; trailing