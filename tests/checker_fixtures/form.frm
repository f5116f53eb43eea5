VERSION 5.00
Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"
Begin VB.Form Form1 
   Caption         =   "MsgBox ""a"", vbYesNo + vbDefaultButton3"
   Begin VB.CommandButton Command1 
      Caption         =   "Go"
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Option Explicit

Private Sub Command1_Click()
    MsgBox "Go", vbYesNo + vbDefaultButton3
End Sub
