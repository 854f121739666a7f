# The window layer of classlib.dll: windows, message maps, dialogs, property
# sheets, controls, data exchange, drawing, common dialogs and the
# application object. Included by the library's CMakeLists.txt.
target_sources(classlib PRIVATE
  window/AfxMessageBox.cpp
  window/CBitmap.cpp
  window/CBitmapCanvas.cpp
  window/CBrush.cpp
  window/CButton.cpp
  window/CClientDC.cpp
  window/CColorDialog.cpp
  window/CComboBox.cpp
  window/CDataExchange.cpp
  window/CDC.cpp
  window/CDialog.cpp
  window/CFileDialog.cpp
  window/CFont.cpp
  window/CGdiObject.cpp
  window/CImageList.cpp
  window/CListCtrl.cpp
  window/CMemoryDC.cpp
  window/CPaintDC.cpp
  window/CPalette.cpp
  window/CPen.cpp
  window/CPropertyPage.cpp
  window/CPropertySheet.cpp
  window/CSpinButtonCtrl.cpp
  window/CToolTipCtrl.cpp
  window/CTreeCtrl.cpp
  window/CUserException.cpp
  window/CWinApp.cpp
  window/CWnd.cpp
  window/DataExchange.cpp
  window/DialogListItems.cpp
  window/DialogSupport.cpp
  window/ModalRun.cpp
  window/ThreadWindowState.cpp
  window/WindowCreation.cpp
  window/WindowMessages.cpp
)
# Module code calls these libraries directly too. The visual-styles library
# is not linked: it is looked up at run time where present.
target_link_libraries(classlib PUBLIC comctl32 comdlg32 gdi32 user32 advapi32 shell32)
