INSERT INTO Suites VALUES ('{5A3B0005-0000-4000-8000-000000000001}');
INSERT INTO Payloads SELECT ProductID, 'Pier', 'Pier', '1.0', 'normal' FROM Suites;
INSERT INTO SuitePayloads SELECT ProductID, ProductID FROM Suites;
INSERT INTO PayloadData SELECT ProductID, 'PayloadInfo', '
    <PayloadInfo>
      <BuildInfo><Property name="ProcessorFamily">x64</Property></BuildInfo>
      <Languages><Language>en_US</Language><Language>de_DE</Language></Languages>
      <AppLaunch path="[INSTALLDIR]\Pier.exe"/>
    </PayloadInfo>' FROM Suites;
