Sub A()
    MsgBox "Grüße 😀", vbYesNo + vbDefaultButton3
End Sub
