CREATE TABLE Suites (ProductID TEXT);
CREATE TABLE SuitePayloads (ProductID TEXT, PayloadID TEXT);
CREATE TABLE Payloads (PayloadID TEXT, payload_family TEXT, payload_name TEXT, payload_version TEXT, payload_type TEXT);
CREATE TABLE PayloadData (PayloadID TEXT, key TEXT, value TEXT);
CREATE TABLE DependencyData (PayloadID TEXT, PayloadIDb TEXT, type TEXT, product_family TEXT, product_name TEXT,
                             version TEXT);
