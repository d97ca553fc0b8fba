@echo off
Rem Kodrane - Beispiel einer Batch-Datei
Rem Zeigt einige Befehle, die Kodrane mit seinen Wizards erstellt.
cls
Echo Willkommen zur Kodrane-Demo!
Echo.
Echo Aktuelles Verzeichnis:
cd
Echo.
Choice /c:JN Wollen Sie das Inhaltsverzeichnis sehen
if errorlevel 2 goto ende
dir /p
pause
:ende
Echo.
Echo Vielen Dank, daﬂ Sie Kodrane benutzen.
