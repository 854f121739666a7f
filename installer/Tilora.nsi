; Tilora-Setup.exe: puts the extension module and its help document into the
; program folder of the Sitewright editor and, as an option, the host
; stand-in with its lightbox packages, for people without the editor.
;
; Defines given by the build (see CMakeLists.txt beside this file):
;   VERSION     the module's version, major.minor.patch
;   BIN         the build's program folder, holding what is installed
;   HOST_FILES  the generated list of the host stand-in's files (HostFiles.nsh)
;   NOTICES     the licence page's text (Notices.cmake)
;   OUTFILE     the installer to write
;
; A folder holds a host program when it holds swhost.exe: that is the one
; program name of a Sitewright host known here, the stand-in's.

; The module is 64-bit, and so is the stub: a Wine without 32-bit support
; cannot run the default one.
Target amd64-unicode

!include LogicLib.nsh
!include Sections.nsh
!include MUI2.nsh
!include "${HOST_FILES}"

!define PUBLISHER "The Tilora developers"
!define UNINSTALLER "Tilora-Uninstall.exe"
!define NOTICES_FILE "Tilora-Notices.txt"
!define HOST_PROGRAM "swhost.exe"
!define PROGRAMS_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define TILORA_KEY "${PROGRAMS_KEY}\Tilora"
; Where the host records its program folder, as Windows programs do.
!define HOST_KEY "${PROGRAMS_KEY}\Sitewright"

Name "Tilora ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
SetCompressor zlib
BrandingText "Tilora ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey ProductName "Tilora"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey FileDescription "Tilora ${VERSION} Setup"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey LegalCopyright "Copyright (c) ${PUBLISHER}"

; The recorded program folder of the host, when it holds a host program.
Var HostFolder
; What an earlier install of Tilora recorded: its folder and whether it put
; the host stand-in there.
Var PreviousFolder
Var PreviousStandIn

!define MUI_LICENSEPAGE_TEXT_TOP "Tilora's licence, and the notices of the packages it bundles."
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderPageWhenHostRecorded
!define MUI_DIRECTORYPAGE_TEXT_TOP "Tilora goes into the program folder of Sitewright, the folder that holds ${HOST_PROGRAM}. A folder without it is accepted only with the host stand-in."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Sitewright program folder"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tilora extension" SectionExtension
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${BIN}/Tilora.swx64"
  !if /FileExists "${BIN}/Tilora.pdf"
    File "${BIN}/Tilora.pdf"
  !endif
  File "/oname=${NOTICES_FILE}" "${NOTICES}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
SectionEnd

Section "Sitewright host stand-in" SectionHost
  SetOutPath "$INSTDIR"
  File "${BIN}/${HOST_PROGRAM}"
  File "${BIN}/classlib.dll"
  !insertmacro InstallHostFiles
  ; Another host's record is left alone: it still names a working program.
  ${If} $HostFolder == ""
  ${OrIf} $HostFolder == $INSTDIR
    WriteRegStr HKLM "${HOST_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${HOST_KEY}" "DisplayName" "Sitewright host stand-in"
    WriteRegStr HKLM "${HOST_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${HOST_KEY}" "Publisher" "${PUBLISHER}"
    ; Removed with Tilora: no entry of its own in the list of programs.
    WriteRegDWORD HKLM "${HOST_KEY}" "SystemComponent" 1
  ${EndIf}
SectionEnd

; One entry in the list of programs, rewritten in place by an upgrade.
Section "-Registration"
  StrCpy $0 0
  ${If} ${SectionIsSelected} ${SectionHost}
  ${OrIf} $PreviousStandIn == "1$INSTDIR"
    ; The stand-in of an earlier install stays Tilora's to remove.
    StrCpy $0 1
  ${EndIf}
  SectionGetSize ${SectionExtension} $1
  ${If} $0 = 1
    SectionGetSize ${SectionHost} $2
    IntOp $1 $1 + $2
  ${EndIf}
  WriteRegStr HKLM "${TILORA_KEY}" "DisplayName" "Tilora"
  WriteRegStr HKLM "${TILORA_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${TILORA_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${TILORA_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${TILORA_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${TILORA_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${TILORA_KEY}" "EstimatedSize" $1
  WriteRegDWORD HKLM "${TILORA_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${TILORA_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${TILORA_KEY}" "HostStandIn" $0
SectionEnd

!macro DropTrailingBackslash VAR
  StrCpy $R9 ${VAR} "" -1
  ${If} $R9 == "\"
    StrCpy ${VAR} ${VAR} -1
  ${EndIf}
!macroend

; Sets the flag when $INSTDIR is acceptable: it holds a host program, or the
; host stand-in is about to be put there.
!macro FolderTakesTilora RESULT
  StrCpy ${RESULT} 0
  ${If} ${SectionIsSelected} ${SectionHost}
  ${OrIf} ${FileExists} "$INSTDIR\${HOST_PROGRAM}"
    StrCpy ${RESULT} 1
  ${EndIf}
!macroend

Function .onInit
  ReadRegStr $0 HKLM "${HOST_KEY}" "InstallLocation"
  !insertmacro DropTrailingBackslash $0
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${HOST_PROGRAM}"
    StrCpy $HostFolder $0
  ${EndIf}
  ReadRegStr $PreviousFolder HKLM "${TILORA_KEY}" "InstallLocation"
  !insertmacro DropTrailingBackslash $PreviousFolder
  ReadRegDWORD $0 HKLM "${TILORA_KEY}" "HostStandIn"
  ; Compared with the chosen folder later: "1" followed by the folder.
  StrCpy $PreviousStandIn "$0$PreviousFolder"

  ; Without /D=: where Tilora was, else where the host is, else a new folder.
  ${If} $INSTDIR == ""
    ${If} $PreviousFolder != ""
    ${AndIf} ${FileExists} "$PreviousFolder\${HOST_PROGRAM}"
      StrCpy $INSTDIR $PreviousFolder
    ${ElseIf} $HostFolder != ""
      StrCpy $INSTDIR $HostFolder
    ${Else}
      StrCpy $INSTDIR "$PROGRAMFILES64\Sitewright"
    ${EndIf}
  ${EndIf}

  ; The stand-in by default where no host is found, and where an earlier
  ; install put it.
  !insertmacro UnselectSection ${SectionHost}
  ${If} $HostFolder == ""
  ${AndIfNot} ${FileExists} "$INSTDIR\${HOST_PROGRAM}"
    !insertmacro SelectSection ${SectionHost}
  ${EndIf}
  ${If} $PreviousStandIn == "1$INSTDIR"
    !insertmacro SelectSection ${SectionHost}
  ${EndIf}

  ${If} ${Silent}
    !insertmacro FolderTakesTilora $0
    ${If} $0 = 0
      SetErrorLevel 2
      Abort
    ${EndIf}
  ${EndIf}
FunctionEnd

; Keeps the Next button off for a folder without a host program.
Function .onVerifyInstDir
  !insertmacro FolderTakesTilora $0
  ${If} $0 = 0
    Abort
  ${EndIf}
FunctionEnd

Function SkipFolderPageWhenHostRecorded
  ${If} $HostFolder != ""
  ${AndIf} $HostFolder == $INSTDIR
  ${AndIfNot} ${SectionIsSelected} ${SectionHost}
    Abort
  ${EndIf}
FunctionEnd

; Removes what the installer put into the folder, and nothing else: files by
; name, folders only when they are empty.
Section "Uninstall"
  ReadRegDWORD $0 HKLM "${TILORA_KEY}" "HostStandIn"
  Delete "$INSTDIR\Tilora.swx64"
  !if /FileExists "${BIN}/Tilora.pdf"
    Delete "$INSTDIR\Tilora.pdf"
  !endif
  Delete "$INSTDIR\${NOTICES_FILE}"
  ${If} $0 = 1
    Delete "$INSTDIR\${HOST_PROGRAM}"
    Delete "$INSTDIR\classlib.dll"
    !insertmacro RemoveHostFiles
    ReadRegStr $1 HKLM "${HOST_KEY}" "InstallLocation"
    ${If} $1 == $INSTDIR
      DeleteRegKey HKLM "${HOST_KEY}"
    ${EndIf}
  ${EndIf}
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${TILORA_KEY}"
SectionEnd
