/*
 * Checks the SQLite wrapper on a small table of pets that is made anew for each test. Results come
 * in three ways: a query steps through its rows, a table lets them be reached by number, and a
 * compiled statement can be run repeatedly. Bad SQL and failing steps do not throw at the caller
 * but give -1, false or an empty result, with the reason in the log. Compiled statements have to
 * be finalized before the database can close.
 */
#include "util/DBUtil.h"

#include "tests/support/EngineTest.h"

using testing::HasSubstr;

namespace {

class LocalDatabase : public EngineTest {
protected:
    LocalDatabase() {
        database.init();
        database.ExecDML("create table pets(id integer, name text, weight real)");
        // The second pet has no name, which gives the tests a null to read. The result is the
        // number of rows inserted, here 2.
        inserted = database.ExecDML("insert into pets values (1, 'Pip', 2.5), (2, null, 4)");
    }

    DBUtil database;
    int inserted = 0;
};

TEST_F(LocalDatabase, AQueryWalksItsRowsAndFailsOnUnknownFields) {
    EXPECT_EQ(inserted, 2);
    CppSQLite3Query rows = database.ExecQuery("select * from pets order by id");
    std::string name;
    double weight = 0;
    // A new query already stands on its first row. Fields go by name or by index from 0, so 2 is
    // the weight.
    EXPECT_TRUE(rows.GetStringValue("name", name) && rows.GetFloatValue(2, weight));
    EXPECT_EQ(name, "Pip");
    EXPECT_EQ(weight, 2.5);
    EXPECT_THAT(rows.FieldDeclType(2), testing::StrCaseEq("real"));

    int number = -7;
    // The columns are 0 to 2, so both reads fail, and a failed read must leave its target as it
    // was.
    EXPECT_FALSE(rows.GetIntValue("age", number) || rows.GetIntValue(3, number));
    EXPECT_EQ(number, -7);
    EXPECT_THAT(logged(), HasSubstr("Invalid field name requested"));

    rows.NextRow();
    EXPECT_TRUE(rows.FieldIsNull("name"));
    EXPECT_FALSE(rows.Eof());
    rows.NextRow();
    // The step before already went past the second and last row. One more must leave the query at
    // its end.
    rows.NextRow();
    EXPECT_TRUE(rows.Eof());
}

TEST_F(LocalDatabase, AStatementRunsAgainAndATableHoldsTheResult) {
    CppSQLite3Statement feed = database.CompileStatement("update pets set weight = weight + 1");
    // Each run changes both rows, so the sum is 4 and the weights rise by 2, to 4.5 and 6.
    EXPECT_EQ(feed.ExecDML() + feed.ExecDML(), 4);

    CppSQLite3Table table = database.GetTable("select name, weight from pets order by id");
    int weight = 0;
    EXPECT_TRUE(table.SetRow(1) && table.GetIntField("weight", weight));
    EXPECT_EQ(weight, 6);
    EXPECT_TRUE(table.FieldIsNull(0));
    // Rows count from 0, so 2 is already outside.
    EXPECT_FALSE(table.SetRow(2));
    EXPECT_EQ(table.ValueOfField("age"), nullptr);
    std::string name;
    double exactWeight = 0;
    EXPECT_TRUE(table.SetRow(0) && table.GetStringField(0, name) && table.GetFloatField(1, exactWeight));
    EXPECT_EQ(table.NameOfField(0) + name, "namePip");
    EXPECT_EQ(exactWeight, 4.5);
    table.finalize();
    EXPECT_EQ(table.ValueOfField(0), nullptr);

    // SQLite refuses to close while a compiled statement is open, so feed has to be finalized
    // first.
    EXPECT_FALSE(database.Close());
    feed.Finalize();
    EXPECT_TRUE(database.Close());
    EXPECT_EQ(database.ExecDML("delete from pets"), -1);
    EXPECT_THAT(logged(), HasSubstr("Database not open"));
}

TEST_F(LocalDatabase, BadStatementsAreLoggedAndGiveNothing) {
    EXPECT_EQ(database.ExecDML("nonsense"), -1);
    EXPECT_TRUE(database.ExecQuery("select * from toys").Eof());
    EXPECT_EQ(database.GetTable("select * from toys").NumOfRows(), 0);
    EXPECT_EQ(database.CompileStatement("nonsense").ExecDML(), -1);
    EXPECT_THAT(logged(), HasSubstr("sqllite, query:[no such table: toys]"));
    EXPECT_EQ(CppSQLite3Exception(19, "twice").message(), "SQLITE_CONSTRAINT[19]: twice");
}

TEST_F(LocalDatabase, AStepThatFailsIsLoggedAndEndsItsQuery) {
    database.ExecDML("create table tags(id integer primary key)");
    CppSQLite3Statement tag = database.CompileStatement("insert into tags values (1)");
    // The first run takes id 1. The second compiles nothing new and fails only when it runs, on
    // the primary key.
    EXPECT_EQ(tag.ExecDML(), 1);
    EXPECT_EQ(tag.ExecDML(), -1);
    EXPECT_THAT(logged(), HasSubstr("sqllite, query:[UNIQUE constraint failed: tags.id]"));

    // The smallest 64-bit integer has no positive counterpart. The statement compiles and the
    // error comes with its first step, so the query is at its end at once.
    EXPECT_TRUE(database.ExecQuery("select abs(-9223372036854775808)").Eof());
    EXPECT_THAT(logged(), HasSubstr("sqllite, query:[integer overflow]"));

    CppSQLite3Statement names = database.CompileStatement("select id from pets order by id");
    CppSQLite3Query rows = names.ExecQuery();
    rows.NextRow();
    int id = 0;
    EXPECT_TRUE(rows.GetIntValue(0, id));
    EXPECT_EQ(id, 2);
    // Running the statement again goes back to id 1, although the earlier query had moved on to id
    // 2.
    CppSQLite3Query again = names.ExecQuery();
    EXPECT_TRUE(again.GetIntValue(0, id));
    EXPECT_EQ(id, 1) << "a statement's query starts from the first row again";
    // A finalized query counts as ended, and its fields can no longer be read.
    again.Finalize();
    EXPECT_TRUE(again.Eof());
    EXPECT_FALSE(again.GetIntValue(0, id));
}

TEST(DatabaseError, NamesItsCode) {
    EXPECT_EQ(CppSQLite3Exception(19, "taken").message(), "SQLITE_CONSTRAINT[19]: taken");
    EXPECT_STREQ(CppSQLite3Exception::ErrorCodeAsString(101), "SQLITE_DONE");
    // Codes without an entry of their own, negative ones included, share one name.
    EXPECT_STREQ(CppSQLite3Exception::ErrorCodeAsString(26), "UNKNOWN_ERROR");
    EXPECT_STREQ(CppSQLite3Exception::ErrorCodeAsString(-1), "UNKNOWN_ERROR");
}

}  // namespace
