-- Loom requires a runtime, recommends patterns that Setup.xml deselects, and conflicts with its beta.
INSERT INTO Suites VALUES ('{5A3B0003-0000-4000-8000-000000000001}');

INSERT INTO Payloads VALUES
  ('{5A3B0003-0000-4000-8000-000000000001}', 'Loom', 'Loom', '1.0', 'normal'),
  ('{5A3B0003-0000-4000-8000-000000000002}', 'Shared', 'Runtime', '1.0', 'normal'),
  ('{5A3B0003-0000-4000-8000-000000000003}', 'Extras', 'Patterns', '1.0', 'normal');

INSERT INTO SuitePayloads SELECT ProductID, PayloadID FROM Suites, Payloads;

INSERT INTO DependencyData VALUES
  ('{5A3B0003-0000-4000-8000-000000000001}', '', 'required', 'Shared', 'Runtime', '1.0'),
  ('{5A3B0003-0000-4000-8000-000000000001}', '', 'recommended', 'Extras', 'Patterns', '1.0'),
  ('{5A3B0003-0000-4000-8000-000000000001}', '{5A3B0003-0000-4000-8000-0000000000BE}', 'conflict', '', '', '');

INSERT INTO PayloadData VALUES
  ('{5A3B0003-0000-4000-8000-000000000001}', 'PayloadInfo', '
    <PayloadInfo>
      <BuildInfo><Property name="ProcessorFamily">x64</Property></BuildInfo>
      <Languages><Language>en_US</Language><Language>de_DE</Language></Languages>
      <AppLaunch path="[INSTALLDIR]\Loom.exe"/>
    </PayloadInfo>'),
  ('{5A3B0003-0000-4000-8000-000000000002}', 'PayloadInfo', '
    <PayloadInfo><Languages languageIndependent="1"/></PayloadInfo>'),
  ('{5A3B0003-0000-4000-8000-000000000003}', 'PayloadInfo', '
    <PayloadInfo><Languages languageIndependent="1"/></PayloadInfo>');
