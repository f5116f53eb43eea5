MsgBox "All is well", vbOKCancel + vbInformation, "Fine"
