' Drives the test control through its dispatch interface; the framework
' tests compare what it prints.
Option Explicit
Dim o, n, last
Set o = CreateObject("MvxTest.TestCtrl.1")
WScript.Echo "add=" & o.Add(2, 3)
o.Value = 41
WScript.Echo "value=" & o.Value
WScript.Echo "echo=" & o.Echo("hi")
n = 5
o.Twice n
WScript.Echo "twice=" & n
last = "none"
WScript.Echo "greet=" & o.Greet("ann", last) & "/" & last
WScript.Echo "name=" & o.Name
WScript.Echo "fixed=" & o.Fixed()
WScript.Echo "border=" & o.BorderStyle
o.BorderStyle = 1
WScript.Echo "border1=" & o.BorderStyle
o.BorderStyle = 5
WScript.Echo "border5=" & o.BorderStyle
On Error Resume Next
o.Name = "other"
WScript.Echo "put=" & Hex(Err.Number)
Err.Clear
o.Missing 1
WScript.Echo "missing=" & Hex(Err.Number)
