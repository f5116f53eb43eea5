Attribute VB_Name = "Main"
Sub Go()
    MsgBox "a", vbMyStyle
    MsgBox "b", vbMyStyl
    x = InputBox("a", , , , , "h.hlp")
End Sub
