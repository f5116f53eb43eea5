Attribute VB_Name = "Consts"
Public Const vbMyStyle = vbYesNo + vbQuestion
Public Function InputBox(p As String) As String
End Function
